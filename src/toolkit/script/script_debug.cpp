/*
 * Finds the debug overlay of each script family and removes its canvas at start.
 */
#include "toolkit/script/script_debug.h"

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace KestradToolbox {

template <typename Self>
Self* ScriptDebugOverlay<Self>::Instance() {
    static engine::Ref<Self> instance;
    // An overlay already being destroyed counts as absent, which matters because Start destroys
    // the canvas above it.
    if (Self* cached = instance.Get(); cached && !cached->GetObject().IsDestroying()) return cached;
    if (!engine::Engine::Exists()) return nullptr;
    instance = engine::Engine::Current().FindObjectOfType<Self>();
    return instance.Get();
}

template <typename Self>
void ScriptDebugOverlay<Self>::Start() {
    textComponent = GetComponent<engine::Text>();
    // Without a parent canvas the overlay stays.
    if (engine::Canvas* canvas = GetObject().GetComponentInParent<engine::Canvas>())
        engine::Engine::Current().Destroy(canvas->GetObject());
}

template class ScriptDebugOverlay<KScriptDebug>;

}  // namespace KestradToolbox

// Instantiated outside the namespace because CScriptDebug is global.
template class KestradToolbox::ScriptDebugOverlay<CScriptDebug>;
