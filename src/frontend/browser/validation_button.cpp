/*
 * Gives a button the colours of its mode and its label text, looking up the image and text it
 * needs on first use.
 */
#include "frontend/browser/validation_button.h"

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

bool ValidationButton::ColorsOf(Mode mode, Colors& colors) {
    using engine::Color;
    switch (mode) {
        case Mode::Normal:
            colors = {Color::White(), Color::Black()};
            return true;
        case Mode::Warning:
            colors = {Color::Hex(0xe67e22), Color::White()};
            return true;
        case Mode::Alert:
            colors = {Color::Hex(0xe74c3c), Color::White()};
            return true;
        case Mode::Valid:
            colors = {Color::Hex(0x27ae60), Color::White()};
            return true;
        case Mode::Primary:
            colors = {Color::Hex(0x2980b9), Color::White()};
            return true;
    }
    // Reached only by a value outside the enum, such as a cast integer; colors is then left
    // untouched and SetCurrentMode changes nothing.
    return false;
}

void ValidationButton::Awake() {
    Take();
    // Applies startMode over whatever mode was set before Awake.
    SetCurrentMode(startMode);
}

void ValidationButton::Take() {
    // References already set are kept, and the search is repeated at each call for as long as one
    // is missing.
    if (!backgroundImage) backgroundImage = GetObject().GetComponent<engine::UiImage>();
    if (!text) text = GetObject().GetComponentInChildren<engine::Text>(true);
}

void ValidationButton::SetCurrentMode(Mode mode) {
    Colors colors;
    if (!ColorsOf(mode, colors)) return;
    // A box may set its buttons before they have ever been active.
    Take();
    // A button without an image or a label is coloured as far as it can be.
    if (engine::UiImage* image = backgroundImage.Get()) image->color = colors.background;
    if (engine::Text* label = text.Get()) label->color = colors.text;
}

void ValidationButton::SetText(const std::string& label) {
    Take();
    if (engine::Text* t = text.Get()) t->text = label;
}
