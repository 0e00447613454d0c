#pragma once
// Process-wide engine state: the running game's version and an optional platform manager, and the minimal
// game version that a save record type may declare.

#include <memory>
#include <optional>
#include <typeindex>

#include "toolkit/base/soft_version.h"

namespace Kestrad {

// Platform services stepped by the engine object (the game defines none).
class PlatformManager {
public:
    virtual ~PlatformManager() = default;
    virtual void Update() = 0;
    virtual void Close() = 0;
};

class KestradEngine {
public:
    KestradEngine() = delete;

    // SoftVersion::Zero until the global state stamps the game version at start-up.
    static const SoftVersion& GameVersion();
    static void SetGameVersion(SoftVersion version);

    // Absent for the whole run in this game; a platform port sets one.
    static PlatformManager* CurrentPlatformManager();
    static void SetCurrentPlatformManager(std::shared_ptr<PlatformManager> manager);

    // Steps, then closes, the platform manager when one is set; otherwise nothing.
    static void Update();
    static void Close();
};

// The lowest game version whose files may hold a record type, as that type declares it.
class GameVersionRequirementAttribute {
public:
    explicit GameVersionRequirementAttribute(SoftVersion minimalVersion)
        : minimalVersion_(std::move(minimalVersion)) {}
    const SoftVersion& MinimalVersion() const { return minimalVersion_; }

    // Declares the requirement of a type (once, at start-up).
    static void Declare(std::type_index type, SoftVersion minimalVersion);
    // The requirement a type declared, or std::nullopt (no record type of this game declares one).
    static std::optional<GameVersionRequirementAttribute> Of(std::type_index type);

private:
    SoftVersion minimalVersion_;
};

}  // namespace Kestrad
