/*
 * Edits UTF-8 text from keyboard input and shows it with a blinking caret. Typing and deleting
 * decode text_ into code points, change them and go back through SetText, which applies the limit,
 * refreshes the display and reports the change. Caret positions and the character limit therefore
 * count code points, not bytes. OnFocus and OnBlur switch the editing state, without which Update
 * ignores the keyboard. LateUpdate then places the caret from the edited text.
 */
#include "engine/ui/input_field.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/text/utf8.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace engine {
namespace {

// A limit of zero or less means no limit; a limit of 3 cuts "abcd" to "abc".
std::u32string Cut(std::u32string text, int limit) {
    if (limit > 0 && static_cast<int>(text.size()) > limit) text.resize(static_cast<size_t>(limit));
    return text;
}

}  // namespace

void InputField::SetText(std::string text) {
    const std::u32string cut = Cut(DecodeUtf8(text), characterLimit);
    std::string encoded = EncodeUtf8(cut);
    // Pulled back before listeners run, so they never see a caret beyond the shortened text.
    caret_ = std::min(caret_, static_cast<int>(cut.size()));
    // Unchanged text raises no event, which also ends the recursion when a listener sets the same
    // text again.
    if (encoded == text_) return;
    text_ = std::move(encoded);
    RefreshDisplay();
    onValueChanged.Invoke(text_);
}

void InputField::SetCaretPosition(int position) {
    caret_ = std::clamp(position, 0, static_cast<int>(DecodeUtf8(text_).size()));
    // Restarting the blink shows the caret at once after a move.
    blinkClock_ = 0;
}

// Goes through the event system when there is one, so that the element focused before gets its
// blur.
void InputField::Focus() {
    if (EventSystem* events = EventSystem::Current())
        events->SetFocused(&GetObject());
    else
        OnFocus();
}

void InputField::Blur() {
    EventSystem* events = EventSystem::Current();
    // SetFocused calls OnBlur in turn. The other branch covers a field focused directly, without
    // the event system holding it.
    if (events && events->Focused() == &GetObject())
        events->SetFocused(nullptr);
    else if (focused_)
        OnBlur();
}

void InputField::OnFocus() {
    // A refused focus leaves the field inactive even though the event system may still report its
    // object as focused.
    if (focused_ || !interactable || !CanvasGroup::At(GetObject()).interactable) return;
    focused_ = true;
    caret_ = static_cast<int>(DecodeUtf8(text_).size());
    blinkClock_ = 0;
    SDL_StartTextInput();  // brings up the on-screen keyboard where there is one
}

void InputField::OnBlur() {
    if (!focused_) return;
    // Cleared before onEndEdit, so a listener that calls Blur doesn't end the edit a second time.
    focused_ = false;
    SDL_StopTextInput();
    if (UiImage* caret = caretImage_.Get()) caret->SetEnabled(false);
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerDown(const PointerEvent& event) {
    engine::Text* shown = textComponent.Get();
    if (!focused_ || !shown) return;
    // The caret goes to the character boundary nearest the tap, on the nearest line.
    const std::optional<Vec2> local = shown->GetRectTransform().ScreenToLocal(event.position);
    if (!local) return;
    const int count = static_cast<int>(DecodeUtf8(text_).size());
    int best = count;
    float bestLine = std::numeric_limits<float>::max(), bestX = bestLine;
    for (int i = 0; i <= count; ++i) {
        const auto place = shown->CaretAt(i);
        const float line = std::abs(local->y - (place.position.y + place.height / 2));
        const float x = std::abs(local->x - place.position.x);
        // A clearly nearer line wins whatever its x; within half a unit the lines count as the
        // same and the smaller x distance decides.
        if (line < bestLine - 0.5f || (std::abs(line - bestLine) <= 0.5f && x < bestX)) {
            best = i;
            // Keeping the minimum stops a run of near ties from letting the line distance creep
            // upward.
            bestLine = std::min(line, bestLine);
            bestX = x;
        }
    }
    SetCaretPosition(best);
}

void InputField::OnDisable() {
    Blur();
}

void InputField::Insert(const std::string& utf8) {
    std::u32string text = DecodeUtf8(text_);
    std::u32string typed;
    // Drops control characters below 0x20, except newlines in a multi-line field.
    for (char32_t c : DecodeUtf8(utf8))
        if (c >= 0x20 || (c == U'\n' && multiLine)) typed.push_back(c);
    // Trims the typed text to the room left, so existing text isn't pushed off the end: limit 10
    // with 8 present accepts 2. The max with 0 prevents a negative count from becoming a huge
    // size.
    if (characterLimit > 0)
        typed.resize(std::min(
            typed.size(), static_cast<size_t>(std::max(0, characterLimit - static_cast<int>(text.size())))));
    if (typed.empty()) return;
    text.insert(static_cast<size_t>(caret_), typed);
    // Worked out before SetText, which can change caret_; SetCaretPosition clamps it again if a
    // listener shortened the text.
    const int caret = caret_ + static_cast<int>(typed.size());
    SetText(EncodeUtf8(text));
    SetCaretPosition(caret);
}

void InputField::Update() {
    if (!focused_ || !Input::Exists()) return;
    const Input& input = Input::Current();
    blinkClock_ += Engine::Current().time.unscaledDeltaTime;
    if (!input.TextInput().empty()) Insert(input.TextInput());

    std::u32string text = DecodeUtf8(text_);
    const int count = static_cast<int>(text.size());
    if (input.KeyWasPressed("Backspace") && caret_ > 0) {
        // With the caret at 3 in "abcd" this removes "c" and leaves the caret at 2.
        text.erase(static_cast<size_t>(caret_ - 1), 1);
        const int caret = caret_ - 1;
        SetText(EncodeUtf8(text));
        SetCaretPosition(caret);
    } else if (input.KeyWasPressed("Delete") && caret_ < count) {
        text.erase(static_cast<size_t>(caret_), 1);
        SetText(EncodeUtf8(text));
    }
    if (input.KeyWasPressed("Left")) SetCaretPosition(caret_ - 1);
    if (input.KeyWasPressed("Right")) SetCaretPosition(caret_ + 1);
    if (input.KeyWasPressed("Home")) SetCaretPosition(0);
    if (input.KeyWasPressed("End")) SetCaretPosition(count);
    if (input.KeyWasPressed("Return") || input.KeyWasPressed("Keypad Enter")) {
        if (multiLine) {
            Insert("\n");
        } else {
            // Submit listeners run before the blur, so onSubmit comes ahead of onEndEdit.
            onSubmit.Invoke(text_);
            Blur();
            return;
        }
    }
    if (input.KeyWasPressed("Escape")) Blur();
}

void InputField::RefreshDisplay() {
    if (engine::Text* shown = textComponent.Get()) {
        // Markup typed by the user is shown as plain characters.
        shown->richText = false;
        shown->text = text_;
    }
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text_.empty());
}

UiImage* InputField::Caret() {
    // Built once on first need and reused while it exists.
    if (caretImage_) return caretImage_.Get();
    engine::Text* shown = textComponent.Get();
    if (!shown) return nullptr;
    Object& object = shown->GetObject().Child("Caret");
    object.AddComponent<RectTransform>();
    auto& image = object.AddComponent<UiImage>();
    // Taps on the caret must reach the graphics beneath it.
    image.raycastTarget = false;
    caretImage_ = &image;
    return &image;
}

void InputField::LateUpdate() {
    RefreshDisplay();
    if (!focused_) return;
    engine::Text* shown = textComponent.Get();
    UiImage* caret = shown ? Caret() : nullptr;
    if (!caret) return;
    // Shown for the first half of each cycle: a rate of 2 gives a quarter second on and a quarter
    // off. Zero or less keeps it steady.
    const bool visible = caretBlinkRate <= 0 || std::fmod(blinkClock_ * caretBlinkRate, 1.f) < 0.5f;
    caret->SetEnabled(visible);
    caret->color = caretColor;
    const engine::Text::CaretPlace place = shown->CaretAt(caret_);
    RectTransform& rt = caret->GetRectTransform();
    // Anchored at the text's pivot, so that the caret's position is in the text's local units.
    rt.anchorMin = rt.anchorMax = shown->GetRectTransform().pivot;
    // With its pivot at the bottom left, the caret grows right and up from the place CaretAt
    // gives.
    rt.pivot = {0, 0};
    rt.anchoredPosition = place.position;
    rt.sizeDelta = {caretWidth, place.height};
}

}  // namespace engine
