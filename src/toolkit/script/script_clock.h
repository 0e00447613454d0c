#pragma once
// The clock both sequencers share: it owns the running scripts of one class and plays each one every frame
// up to its time: seconds of scaled frame time (so it stops while the time scale is 0) or, after
// ChangeTimeMode(Beats), the current beat of the song clock the sequencer follows (Source). Scripts run in
// registration order; one built during the loop is first played in the next frame; a finished script is
// dropped before it would run again.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace KestradToolbox {

enum class ScriptTimeMode { Seconds = 0, Beats = 1 };

template <typename Script, typename Source>
class ScriptClock : public engine::Component {
public:
    using TimeMode = ScriptTimeMode;

    ScriptClock() = default;
    // A copy (a cloned object) keeps the mode and clock and runs no script.
    ScriptClock(const ScriptClock& other)
        : engine::Component(other), mode_(other.mode_), elapsedTime_(other.elapsedTime_) {}

    float ElapsedTime() const { return elapsedTime_; }
    TimeMode Mode() const { return mode_; }
    int ScriptsCount() const { return static_cast<int>(currentlyRunningScripts_.size()); }
    std::vector<std::shared_ptr<Script>> CurrentlyRunningScripts() const { return currentlyRunningScripts_; }

    void AddScript(std::shared_ptr<Script> scriptToAdd) {
        currentlyRunningScripts_.push_back(std::move(scriptToAdd));
    }
    // Restarts the clock at 0 in the new mode and drops every script without ending its actions.
    void ChangeTimeMode(TimeMode newTimeMode) {
        elapsedTime_ = 0;
        currentlyRunningScripts_.clear();
        mode_ = newTimeMode;
    }
    // Seconds: the clock becomes `time`. Beats: the song is moved to beat `time`, the clock follows next
    // frame.
    void Skip(float time) {
        if (mode_ == TimeMode::Seconds)
            elapsedTime_ = time;
        else
            Source::Required("A sequencer skipping in beat mode").SetCurrentBeat(time);
    }
    // Skips to the marker of the first script that has it unfinished; nothing when none has.
    void Skip(const std::string& markerId) {
        // A copy: skipping may drop or add scripts.
        for (const auto& script : CurrentlyRunningScripts())
            if (script->SkipToMarker(markerId)) return;
    }
    // Drops every script without ending its actions.
    void CancelAll() { currentlyRunningScripts_.clear(); }

protected:
    void Update() override {
        if (mode_ == TimeMode::Seconds)
            elapsedTime_ += engine::Engine::Current().time.deltaTime;
        else
            elapsedTime_ = Source::Required("A sequencer in beat mode").CurrentBeat();

        // The list as it is now: scripts built or dropped by the scripts' own callbacks take effect next
        // frame.
        snapshot_ = currentlyRunningScripts_;
        struct Release {
            std::vector<std::shared_ptr<Script>>& scripts;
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

private:
    std::vector<std::shared_ptr<Script>> currentlyRunningScripts_;
    std::vector<std::shared_ptr<Script>> snapshot_;  // reused every frame
    TimeMode mode_ = TimeMode::Seconds;
    float elapsedTime_ = 0;
};

}  // namespace KestradToolbox
