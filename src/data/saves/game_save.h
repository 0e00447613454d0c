#pragma once
// The bases of the three records a save manager keeps: the game save, its summary and the device
// preferences.

#include <memory>

namespace Kestrad::Saves {

class GameSaveSummary {
public:
    virtual ~GameSaveSummary() = default;
};

class LocalPreferences {
public:
    virtual ~LocalPreferences() = default;
};

template <typename TGameSaveSummary>
class GameSave {
public:
    virtual ~GameSave() = default;
    // A new summary of this save, written beside it on every save.
    virtual std::unique_ptr<TGameSaveSummary> GetSummary() const = 0;
};

}  // namespace Kestrad::Saves
