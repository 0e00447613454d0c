#pragma once
// The kiosk's e-mail panel: a canvas with the address field (InputMail) and its confirm button (Test).
//
// The panel starts hidden. Test raises MailValidated with the typed text when it is a valid address; an
// invalid one keeps the panel as it is, with the field selected again for typing. An address is valid when
// the whole text, letters in any case, is a local part of dot-separated runs of letters, digits and
// ! # $ % & ' * + / = ? ^ _ ` { | } ~ -, an at sign, then one or more labels each followed by a dot and a
// last label; a label is letters, digits and hyphens that starts and ends with a letter or digit. Only a
// final line break may follow.

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_event.h"

namespace engine {
class Canvas;
class InputField;
}  // namespace engine

class InputMail;

class MailSender : public engine::Component {
public:
    // The panel of the scene, or nullptr when it has none.
    static MailSender* Instance();

    static bool IsValidAddress(std::string_view text);

    engine::UiEvent<const std::string&> MailValidated;  // the address

    // Whether the panel's canvas is shown; showing it puts the typing focus in the field.
    bool Show() const;
    void SetShow(bool shown);
    // The confirm button; Return in the field tests too, once the field has ended its edit.
    void Test();

    InputMail* Mail() const;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Take();

    engine::Ref<InputMail> inputMail;
    engine::Ref<engine::Canvas> mainCanvas;
    bool submitted_ = false;
};

// The address field: the input field of its own object, focused when it starts.
class InputMail : public engine::Component {
public:
    engine::InputField* Input() const;
    const std::string& Text() const;

protected:
    void Awake() override;
    void Start() override;

private:
    friend class MailSender;
    void Take();
    engine::Ref<engine::InputField> input_;
};
