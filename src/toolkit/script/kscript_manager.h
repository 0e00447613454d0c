#pragma once
// KScriptManager: the scene's sequencer clock (ScriptClock), following the game's song clock in beat mode.
// One per scene, created on first use.

#include "toolkit/script/kscript.h"
#include "toolkit/script/script_clock.h"
#include "toolkit/script/song_time_source.h"

namespace KestradToolbox {

class KScriptManager : public ScriptClock<KScript, SongTimeSource> {
public:
    // The current scene's clock (created as the object "KScriptManager" when the scene has none).
    static KScriptManager& Instance();
};

}  // namespace KestradToolbox
