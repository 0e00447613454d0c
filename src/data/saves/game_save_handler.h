#pragma once
// Where a save manager keeps its blobs. It knows nothing of their content.

#include <cstdint>
#include <span>
#include <vector>

#include "data/saves/save_task.h"
#include "data/saves/slot_id.h"

namespace Kestrad::Saves {

using Bytes = std::vector<std::uint8_t>;

class GameSaveHandler {
public:
    virtual ~GameSaveHandler() = default;

    virtual Task<> Save(SlotId slot, std::span<const std::uint8_t> summary,
                        std::span<const std::uint8_t> save) = 0;
    virtual Task<Bytes> Load(SlotId slot) = 0;
    // Both the slot's save and its summary are stored.
    virtual Task<bool> Exists(SlotId slot) = 0;
    virtual Task<Bytes> LoadLocalPreferences() = 0;
    virtual Task<> SaveLocalPreferences(std::span<const std::uint8_t> bytes) = 0;
    virtual Task<bool> ExistsLocalPreferences() = 0;

    // Keeps whatever is stored for the slot (save, summary or both) under other names, so that the next
    // save cannot replace it: an unreadable save stays for inspection. True when something was moved; the
    // slot then counts as absent. A storage that cannot keep anything aside moves nothing.
    virtual Task<bool> MoveAside(SlotId /*slot*/) { return Task<bool>::FromResult(false); }
    virtual Task<bool> MoveAsideLocalPreferences() { return Task<bool>::FromResult(false); }
};

}  // namespace Kestrad::Saves
