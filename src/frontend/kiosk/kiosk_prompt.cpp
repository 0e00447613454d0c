#include "frontend/kiosk/kiosk_prompt.h"

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_image.h"

std::string KioskPrompt::SpriteFor(Control control, Skin skin) {
    // Top face button, right face button and the start button of each family; arrows and Enter on keys.
    const auto pick = [control](const char* snapshot, const char* back, const char* next) {
        switch (control) {
            case Control::Snapshot:
                return snapshot;
            case Control::Back:
                return back;
            case Control::Continue:
                break;
        }
        return next;
    };
    switch (skin) {
        case Skin::Xbox:
            return std::string("prompts/xbox/") + pick("y", "b", "menu");
        case Skin::PlayStation:
            return std::string("prompts/playstation/") + pick("triangle", "circle", "options");
        case Skin::Switch:
            return std::string("prompts/switch/") + pick("x", "a", "plus");
        case Skin::Computer:
        case Skin::Mobile:
            break;
    }
    return std::string("prompts/computer/") + pick("up", "right", "enter");
}

void KioskPrompt::Refresh() {
    auto* image = GetObject().GetComponent<engine::UiImage>();
    if (!image) return;
    const std::string sprite = SpriteFor(control, Actions::SkinToDisplay());
    if (sprite == shown_) return;
    shown_ = sprite;
    image->SetSprite(engine::Sprites::Get(sprite));
}
