#pragma once
// The utility library's older action scripts, played by the older sequencer clock CScriptManager, which
// follows the library's own song clock in beat mode. They time their actions by the same rules as the
// sequencer's scripts (the shared core ActionScript); the library brings no script class of its own and no
// builder steps, so a script of this kind is a subclass that adds its actions itself and is handed to the
// clock with CScriptManager::Instance().AddScript().

#include <memory>

#include "toolkit/script/action_script.h"
#include "toolkit/script/script_clock.h"
#include "toolkit/script/song_time_source.h"

class CScript : public KestradToolbox::ActionScript {
public:
    using CScriptAction = Action;

protected:
    CScript() = default;

private:
    bool ClockCountsBeats() const override;
    void SkipClock(float time) override;
};

class CScriptManager : public KestradToolbox::ScriptClock<CScript, KestradToolbox::FluxwindTimeSource> {
public:
    // The current scene's older clock (created as the object "CScriptManager" when the scene has none).
    static CScriptManager& Instance();
};
