/*
 * Asks one question at a time: Show opens the box and stores the callback, and Ok or Cancel closes
 * it through Hide, which drops the callback. Return in the field only sets submitted_, which
 * LateUpdate turns into a call to Ok. Take finds the field and the title from Awake or from Show,
 * whichever runs first.
 */
#include "frontend/browser/input_box.h"

#include <utility>

#include "engine/core/object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "toolkit/base/scene_singleton.h"

InputBox* InputBox::Instance() {
    return KestradToolbox::SceneSingleton<InputBox>::Find();
}

engine::InputField* InputBox::Field() const {
    return inputField_.Get();
}

void InputBox::Awake() {
    Take();
}

void InputBox::Take() {
    // The test also keeps the submit listener single: Take runs at each Show, and a second
    // listener would be added each time without it.
    if (!inputField_) {
        inputField_ = GetObject().GetComponentInChildren<engine::InputField>(true);
        if (engine::InputField* field = inputField_.Get()) {
            engine::Ref<InputBox> self(*this);
            field->onSubmit.AddListener([self](const std::string&) {
                if (InputBox* box = self.Get()) box->submitted_ = true;
            });
        }
    }
    if (!titleText_)
        for (engine::Text* text : GetObject().GetComponentsInChildren<engine::Text>(true))
            if (text->GetObject().name == "Title") {
                titleText_ = text;
                break;
            }
}

void InputBox::Start() {
    SetShown(true);
    // Asked before its first frame: the box stays as asked.
    if (!callback_) SetShown(false);
}

void InputBox::LateUpdate() {
    if (!submitted_) return;
    submitted_ = false;
    // The box may have been closed between the Return and this step; the flag is then dropped, so
    // it cannot answer a later question.
    if (!shown_) return;
    Ok();
    // Still open (nothing typed): the field takes the typing back.
    if (shown_)
        if (engine::InputField* field = inputField_.Get()) field->Focus();
}

void InputBox::SetShown(bool shown) {
    for (engine::Object* child : GetObject().Children()) child->SetActive(shown);
    if (engine::InputField* field = inputField_.Get()) field->SetText("");
    shown_ = shown;
}

void InputBox::Hide() {
    SetShown(false);
    callback_ = nullptr;
}

void InputBox::Show(const std::string& title, InputCallback callback) {
    Take();
    // A Show on an open box empties the field and replaces the callback; the earlier question is
    // never answered.
    SetShown(true);
    if (engine::Text* t = titleText_.Get()) t->text = title;
    callback_ = std::move(callback);
    // Ready for typing, as a box that asks for a name should be.
    if (engine::InputField* field = inputField_.Get()) field->Focus();
}

void InputBox::Ok() {
    engine::InputField* field = inputField_.Get();
    if (!field || field->Text().empty()) return;
    // Text and callback are taken out before Hide, which clears both. The callback runs last, so
    // it may call Show with a new question and keep it.
    const std::string text = field->Text();
    InputCallback callback = std::move(callback_);
    Hide();
    if (callback) callback(text);
}
