/*
 * Finds the scene's narration component and binds the text that sits beside it.
 */
#include "toolkit/story/text/narration_text.h"

#include "engine/core/engine.h"
#include "engine/ui/text.h"

namespace QUOR::Cinematics {

NarrationText* NarrationText::Instance() {
    static engine::Ref<NarrationText> instance;
    // A cached component whose object is being destroyed is passed over and searched for again.
    if (NarrationText* cached = instance.Get(); cached && !cached->GetObject().IsDestroying()) return cached;
    if (!engine::Engine::Exists()) return nullptr;
    instance = engine::Engine::Current().FindObjectOfType<NarrationText>();
    return instance.Get();
}

void NarrationText::Awake() {
    text = GetComponent<engine::Text>();
}

}  // namespace QUOR::Cinematics
