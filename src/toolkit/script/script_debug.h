#pragma once
// The sequencers' debug overlays: a text on a canvas meant to list the running scripts. In this build an
// overlay takes its text and then removes its whole canvas as soon as it starts, so nothing of it stays on
// screen; its per-frame step does nothing.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "toolkit/script/action_script.h"

namespace engine {
class Text;
}

namespace KestradToolbox {

template <typename Self>
class ScriptDebugOverlay : public engine::Component {
public:
    // The overlay while it lives: the cached one, else the first in the scene, else nullptr (never made).
    static Self* Instance();
    // "mm:ss:hh", as the scripts' own listings write times.
    static std::string TimeSpanToString(float seconds) { return ActionScript::TimeSpanToString(seconds); }

    engine::Ref<engine::Text> textComponent;

protected:
    void Start() override;
};

// The overlay of the sequencer's scripts.
class KScriptDebug : public ScriptDebugOverlay<KScriptDebug> {};

extern template class ScriptDebugOverlay<KScriptDebug>;

}  // namespace KestradToolbox

// The overlay of the older scripts.
class CScriptDebug : public KestradToolbox::ScriptDebugOverlay<CScriptDebug> {};

extern template class KestradToolbox::ScriptDebugOverlay<CScriptDebug>;
