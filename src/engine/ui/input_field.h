#pragma once
// A one-line (or multi-line) text entry: a tap focuses it, typed text goes in at the caret.
//
// While focused it reads Input's typed text (SDL text-input events, so the platform's keyboard layouts and
// input methods work) and these keys: Backspace and Delete remove a character, Left, Right, Home and End move
// the caret, Return (or Keypad Enter) submits a single-line field and ends the edit, Escape ends the edit.
// A tap on anything else ends the edit as well. The text it shows lives in textComponent (rich text off, so
// what is typed shows as typed); the placeholder shows while the field is empty.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Graphic;
class Text;
class UiImage;

class InputField : public Component, public PointerHandler, public FocusHandler {
public:
    Ref<engine::Text> textComponent;
    Ref<Graphic> placeholder;
    bool interactable = true;
    bool multiLine = false;        // Return types a line break instead of submitting
    int characterLimit = 0;        // characters (code points); 0: no limit
    float caretBlinkRate = 0.85f;  // blinks per second; 0: always shown
    float caretWidth = 1;          // canvas units
    Color caretColor = Color(0.2f, 0.2f, 0.2f, 1);

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onSubmit;   // Return in a single-line field
    UiEvent<const std::string&> onEndEdit;  // the field lost the focus (after onSubmit when submitted)

    const std::string& Text() const { return text_; }
    // Replaces the text (cut to the character limit); fires onValueChanged when it changed.
    void SetText(std::string text);
    // Code points before the caret.
    int CaretPosition() const { return caret_; }
    void SetCaretPosition(int position);

    bool IsFocused() const { return focused_; }
    // Takes or gives up the focus of the event system (or just starts/ends editing without one).
    void Focus();
    void Blur();

    void OnPointerDown(const PointerEvent& event) override;
    void OnFocus() override;
    void OnBlur() override;

    int ExecutionOrder() const override { return -9000; }  // after the event system routed this frame's taps

protected:
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Insert(const std::string& utf8);
    void RefreshDisplay();
    UiImage* Caret();

    std::string text_;
    int caret_ = 0;
    bool focused_ = false;
    float blinkClock_ = 0;
    Ref<UiImage> caretImage_;
};

}  // namespace engine
