/*
 * Keeps the game version, the platform manager and the version requirements per type in
 * function-local statics. They are built on first use, so code that runs during static
 * initialisation can already call in.
 */
#include "toolkit/base/kestrad_engine.h"

#include <unordered_map>

namespace Kestrad {

namespace {
struct EngineState {
    SoftVersion gameVersion = SoftVersion::Zero;
    std::shared_ptr<PlatformManager> platformManager;
};
EngineState& State() {
    static EngineState state;
    return state;
}
std::unordered_map<std::type_index, SoftVersion>& Requirements() {
    static std::unordered_map<std::type_index, SoftVersion> requirements;
    return requirements;
}
}  // namespace

const SoftVersion& KestradEngine::GameVersion() {
    return State().gameVersion;
}
void KestradEngine::SetGameVersion(SoftVersion version) {
    State().gameVersion = std::move(version);
}

// The state keeps its share of the ownership; the pointer stays good at least until another
// manager is set.
PlatformManager* KestradEngine::CurrentPlatformManager() {
    return State().platformManager.get();
}
void KestradEngine::SetCurrentPlatformManager(std::shared_ptr<PlatformManager> manager) {
    State().platformManager = std::move(manager);
}

void KestradEngine::Update() {
    if (auto* manager = CurrentPlatformManager()) manager->Update();
}

void KestradEngine::Close() {
    if (auto* manager = CurrentPlatformManager()) manager->Close();
}

void GameVersionRequirementAttribute::Declare(std::type_index type, SoftVersion minimalVersion) {
    // Declaring a type again replaces its earlier version.
    Requirements().insert_or_assign(type, std::move(minimalVersion));
}

std::optional<GameVersionRequirementAttribute> GameVersionRequirementAttribute::Of(std::type_index type) {
    auto it = Requirements().find(type);
    if (it == Requirements().end()) return std::nullopt;
    // The result holds its own copy, so a later Declare does not change it.
    return GameVersionRequirementAttribute(it->second);
}

}  // namespace Kestrad
