/*
 * Queues fades and text changes for one text mesh. A fade reads its starting alpha when it begins
 * and blends from there in Update, while the text changes have zero duration and happen in Begin.
 */
#include "toolkit/story/scripts/ktext.h"

#include <stdexcept>

#include "engine/core/object.h"
#include "engine/render/text_mesh.h"
#include "toolkit/story/text/smart_text.h"

namespace KestradToolbox {

KText::KText(Passkey key, engine::TextMesh& target) : KScriptEhanced(key), textObject(&target) {}

KText& KText::Opacity(float newOpacity, float delay) {
    return Append<OpacityAction>(*textObject, newOpacity, delay);
}

KText& KText::ChangeText(std::string newText) {
    return Append<ChangeTextAction>(*textObject, std::move(newText));
}

KText& KText::ChangeSmartText(std::string newText) {
    // The lookup happens while the script is being written, not when the step runs. A missing
    // component raises no error here; it surfaces in the action's Begin.
    return Append<ChangeSmartTextAction>(textObject->GetObject().GetComponent<Text::SmartText>(),
                                         std::move(newText));
}

KText::OpacityAction::OpacityAction(engine::TextMesh& target, float newOpacity, float delay)
    : NewOpacity(newOpacity), TextObject(&target) {
    SetDuration(delay);
}

void KText::OpacityAction::Begin() {
    KScriptAction::Begin();
    begun_ = true;
    // Must be read before the first blend, or the fade would start from 0 instead of the current
    // alpha.
    opacityStart = TextObject->color.a;
}

void KText::OpacityAction::Update(float progressRatio) {
    KScriptAction::Update(progressRatio);
    if (!begun_) Begin();  // ended before it began: it lands on the new opacity
    // Fading from 1 to 0, a ratio of 0.25 gives 0.75. Only alpha is written, so the mesh keeps its
    // red, green and blue.
    TextObject->color.a = opacityStart + (NewOpacity - opacityStart) * progressRatio;
}

KText::ChangeTextAction::ChangeTextAction(engine::TextMesh& target, std::string newText)
    : TextObject(&target), NewText(std::move(newText)) {
    SetDuration(0.f);
}

void KText::ChangeTextAction::Begin() {
    KScriptAction::Begin();
    TextObject->text = NewText;
}

KText::ChangeSmartTextAction::ChangeSmartTextAction(Text::SmartText* target, std::string newText)
    : TextObject(target), NewText(std::move(newText)) {
    SetDuration(0.f);
}

void KText::ChangeSmartTextAction::Begin() {
    KScriptAction::Begin();
    if (!TextObject) throw std::logic_error("A paged text change on a text whose object has no SmartText");
    TextObject->text = NewText;
}

}  // namespace KestradToolbox
