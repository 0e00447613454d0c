#include "toolkit/text/glob_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace KestradToolbox::Text {

namespace {

// Whether the missing manager was reported since a manager was last found.
bool missingReported = false;

engine::Ref<GlobManager>& Cached() {
    static engine::Ref<GlobManager> cached;
    return cached;
}

// A malformed table is reported with its asset's name; the scene goes on with an empty table.
Glob ReadTable(const TextAsset& asset) {
    try {
        return Glob::FromJson(asset.text);
    } catch (const GlobFormatError& error) {
        engine::Log::Error("[Glob] Text table {} cannot be read: {}",
                           asset.name.empty() ? "(unnamed)" : asset.name, error.what());
        return {};
    }
}

}  // namespace

GlobManager* GlobManager::Instance() {
    auto& cached = Cached();
    if (!cached && engine::Engine::Exists())
        cached = engine::Engine::Current().FindObjectOfType<GlobManager>();
    if (cached) missingReported = false;
    return cached.Get();
}

const Glob& GlobManager::Main() {
    if (auto* manager = Instance()) return manager->mainGlob;
    if (!missingReported) engine::Log::Error("[Glob] The scene has no GlobManager: its texts are empty.");
    missingReported = true;
    static const Glob empty;
    return empty;
}

const Glob* GlobManager::Sub() {
    auto* manager = Instance();
    return manager && manager->subGlob ? &*manager->subGlob : nullptr;
}

void GlobManager::Awake() {
    mainGlob = ReadTable(mainGlobJson);
    if (subGlobJson)
        subGlob = ReadTable(*subGlobJson);
    else
        subGlob.reset();
}

}  // namespace KestradToolbox::Text
