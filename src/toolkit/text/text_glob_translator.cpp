/*
 * Copies one looked-up text into a sibling UI text component at start; later language changes do
 * not refresh it.
 */
#include "toolkit/text/text_glob_translator.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "toolkit/text/glob_manager.h"

namespace KestradToolbox::Text {

void TextGlobTranslator::Start() {
    auto* text = GetComponent<engine::Text>();
    if (!text) {
        engine::Log::Error("TextGlobTranslator on {} has no UI text to fill (key {}).", GetObject().name,
                           key);
        return;
    }
    // A failed lookup still overwrites the text, with an empty string.
    text->text = GlobManager::Main().Get(key);
}

}  // namespace KestradToolbox::Text
