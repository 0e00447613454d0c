#pragma once
// A modal box with a title, a message and up to three buttons, the scene's one (found on first use).
//
// Hidden, every direct child of the box is inactive, its buttons are hidden, labelled "X" and back to
// Normal, and no button has a callback; shown, the children are active and the buttons asked for are set.
// A button click hides the box, then runs what the button was given, so that the callback may open the box
// again with a new question.
//
//     MessageBox::Instance()->ShowYesNo("Ecraser le fichier", "...", "Oui", "Annuler", [] { Save(); },
//     false);

#include <array>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "frontend/browser/validation_button.h"

namespace engine {
class Text;
}

class MessageBox : public engine::Component {
public:
    using ButtonCallback = std::function<void()>;

    // The box of the scene, or nullptr when it has none.
    static MessageBox* Instance();

    // Button 1 says `yes` and runs successCallback, button 2 says `no` and only closes. Without invertAlert
    // the refusal is the alert (button 2 red), with it the acceptance is.
    void ShowYesNo(const std::string& title, const std::string& messageContent, const std::string& yes,
                   const std::string& no, ButtonCallback successCallback, bool invertAlert);
    // One Primary button that only closes.
    void ShowOk(const std::string& title, const std::string& messageContent, const std::string& ok);

    void Button1Click() { Click(0); }
    void Button2Click() { Click(1); }
    void Button3Click() { Click(2); }

    bool IsShown() const { return shown_; }

protected:
    void Awake() override;

private:
    void Show(const std::string& title, const std::string& messageContent);
    void Hide();
    void Click(int index);
    ValidationButton* Button(int index) const { return buttons_[static_cast<size_t>(index)].Get(); }
    void SetButton(int index, const std::string& label, ValidationButton::Mode mode, ButtonCallback callback);

    engine::Ref<engine::Text> titleText_;
    engine::Ref<engine::Text> contentText_;
    std::array<engine::Ref<ValidationButton>, 3> buttons_;  // button1..button3
    std::array<ButtonCallback, 3> callbacks_;               // button1Callback..button3Callback
    bool shown_ = true;
};
