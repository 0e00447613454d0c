#pragma once
// KScriptManager: the scene's sequencer clock. It owns the running action scripts and plays each one every
// frame up to its clock: seconds of scaled frame time (so it stops while the time scale is 0) or, after
// ChangeTimeMode(Beats), the song clock's current beat. Scripts run in registration order; one built
// during the loop is first played in the next frame; a finished script is dropped before it would run
// again.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace KestradToolbox {

class KScript;

class KScriptManager : public engine::Component {
public:
    enum class TimeMode { Seconds = 0, Beats = 1 };

    KScriptManager() = default;
    // A copy (a cloned object) keeps the mode and clock and runs no script.
    KScriptManager(const KScriptManager& other);

    // The current scene's clock (created as the object "KScriptManager" when the scene has none).
    static KScriptManager& Instance();

    float ElapsedTime() const { return elapsedTime_; }
    TimeMode Mode() const { return mode_; }
    int ScriptsCount() const { return static_cast<int>(currentlyRunningScripts_.size()); }
    std::vector<std::shared_ptr<KScript>> CurrentlyRunningScripts() const { return currentlyRunningScripts_; }

    void AddScript(std::shared_ptr<KScript> scriptToAdd);
    // Restarts the clock at 0 in the new mode and drops every script without ending its actions.
    void ChangeTimeMode(TimeMode newTimeMode);
    // Seconds: the clock becomes `time`. Beats: the song is moved to beat `time`, the clock follows next
    // frame.
    void Skip(float time);
    // Skips to the marker of the first script that has it unfinished; nothing when none has.
    void Skip(const std::string& markerId);
    // Drops every script without ending its actions.
    void CancelAll();

protected:
    void Update() override;

private:
    std::vector<std::shared_ptr<KScript>> currentlyRunningScripts_;
    std::vector<std::shared_ptr<KScript>> snapshot_;  // reused every frame
    TimeMode mode_ = TimeMode::Seconds;
    float elapsedTime_ = 0;
};

}  // namespace KestradToolbox
