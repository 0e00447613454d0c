/*
 * Manages three button slots in which buttons_[i] and callbacks_[i] belong together. ShowYesNo and
 * ShowOk open the box with Show, then fill the slots they need with SetButton. A click passes
 * through Click, which resets the slots with Hide and then runs the callback it took out. The
 * buttons and texts are looked up once, in Awake.
 */
#include "frontend/browser/message_box.h"

#include <utility>

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "toolkit/base/scene_singleton.h"

MessageBox* MessageBox::Instance() {
    return KestradToolbox::SceneSingleton<MessageBox>::Find();
}

void MessageBox::Awake() {
    std::vector<ValidationButton*> found = GetObject().GetComponentsInChildren<ValidationButton>(true);
    // Slots follow the order in which the search returns the buttons. Beyond three they are
    // ignored; with fewer, the remaining slots stay empty and Button returns null for them.
    for (size_t i = 0; i < buttons_.size() && i < found.size(); ++i) buttons_[i] = found[i];
    if (engine::Object* title = GetObject().FindDescendant("Title"))
        titleText_ = title->GetComponent<engine::Text>();
    if (engine::Object* content = GetObject().FindDescendant("Text Content"))
        contentText_ = content->GetComponent<engine::Text>();
    // Whatever the scene left active, the box starts hidden and reset.
    Show("", "");
    Hide();
}

void MessageBox::Show(const std::string& title, const std::string& messageContent) {
    for (engine::Object* child : GetObject().Children()) child->SetActive(true);
    shown_ = true;
    if (engine::Text* t = titleText_.Get()) t->text = title;
    if (engine::Text* t = contentText_.Get()) t->text = messageContent;
}

void MessageBox::Hide() {
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
        if (ValidationButton* button = Button(i)) {
            button->GetObject().SetActive(false);
            button->SetText("X");
            button->SetCurrentMode(ValidationButton::Mode::Normal);
        }
        // Cleared even when the slot has no button, so that no callback outlives its question.
        callbacks_[static_cast<size_t>(i)] = nullptr;
    }
    for (engine::Object* child : GetObject().Children()) child->SetActive(false);
    shown_ = false;
}

void MessageBox::SetButton(int index, const std::string& label, ValidationButton::Mode mode,
                           ButtonCallback callback) {
    if (ValidationButton* button = Button(index)) {
        // Activated before the label and mode are set: ValidationButton's Awake applies its
        // startMode, and a mode set afterwards prevails over it.
        button->GetObject().SetActive(true);
        button->SetText(label);
        button->SetCurrentMode(mode);
    }
    // The index must be 0 to 2, as the array access does not check it.
    callbacks_[static_cast<size_t>(index)] = std::move(callback);
}

void MessageBox::ShowYesNo(const std::string& title, const std::string& messageContent,
                           const std::string& yes, const std::string& no, ButtonCallback successCallback,
                           bool invertAlert) {
    using Mode = ValidationButton::Mode;
    Show(title, messageContent);
    SetButton(0, yes, invertAlert ? Mode::Alert : Mode::Normal, std::move(successCallback));
    // With no callback, a click on the refusal just hides the box.
    SetButton(1, no, invertAlert ? Mode::Normal : Mode::Alert, nullptr);
}

void MessageBox::ShowOk(const std::string& title, const std::string& messageContent, const std::string& ok) {
    Show(title, messageContent);
    SetButton(0, ok, ValidationButton::Mode::Primary, nullptr);
}

void MessageBox::Click(int index) {
    // Moved out first because Hide clears the slots. Running the callback after Hide lets it open
    // the box again without having its new question wiped.
    ButtonCallback callback = std::move(callbacks_[static_cast<size_t>(index)]);
    Hide();
    if (callback) callback();
}
