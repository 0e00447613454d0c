#include "toolkit/script/kscript_manager.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "toolkit/script/kscript.h"
#include "toolkit/script/song_time_source.h"
#include "toolkit/tempo/scene_service.h"

namespace KestradToolbox {

KScriptManager::KScriptManager(const KScriptManager& other)
    : engine::Component(other), mode_(other.mode_), elapsedTime_(other.elapsedTime_) {}

KScriptManager& KScriptManager::Instance() {
    static engine::Ref<KScriptManager> cache;
    return FindOrCreateSceneService(cache, "KScriptManager");
}

void KScriptManager::AddScript(std::shared_ptr<KScript> scriptToAdd) {
    currentlyRunningScripts_.push_back(std::move(scriptToAdd));
}

void KScriptManager::ChangeTimeMode(TimeMode newTimeMode) {
    elapsedTime_ = 0;
    currentlyRunningScripts_.clear();
    mode_ = newTimeMode;
}

void KScriptManager::Skip(float time) {
    if (mode_ == TimeMode::Seconds)
        elapsedTime_ = time;
    else
        SongTimeSource::Required("KScriptManager::Skip in beat mode").SetCurrentBeat(time);
}

void KScriptManager::Skip(const std::string& markerId) {
    // A copy: skipping may drop or add scripts.
    for (const auto& script : CurrentlyRunningScripts())
        if (script->SkipToMarker(markerId)) return;
}

void KScriptManager::CancelAll() {
    currentlyRunningScripts_.clear();
}

void KScriptManager::Update() {
    if (mode_ == TimeMode::Seconds)
        elapsedTime_ += engine::Engine::Current().time.deltaTime;
    else
        elapsedTime_ = SongTimeSource::Required("KScriptManager in beat mode").CurrentBeat();

    // The list as it is now: scripts built or dropped by the scripts' own callbacks take effect next frame.
    snapshot_ = currentlyRunningScripts_;
    struct Release {
        std::vector<std::shared_ptr<KScript>>& scripts;
        ~Release() { scripts.clear(); }
    } release{snapshot_};
    for (const auto& script : snapshot_) {
        if (script->HasFinished()) {
            std::erase(currentlyRunningScripts_, script);
            continue;
        }
        script->ExecTime(elapsedTime_);
    }
}

}  // namespace KestradToolbox
