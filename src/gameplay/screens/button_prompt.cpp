#include "gameplay/screens/button_prompt.h"

#include <array>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace {

// The frame of each family's file that does the action: Validate is the bottom face button (Switch labels it
// B), Cancel the right one (Switch: A), the side action the top one (Switch: X).
struct FamilyFrames {
    const char* file;
    std::array<const char*, 3> frames;  // by PromptAction
};

FamilyFrames Frames(Skin skin) {
    switch (skin) {
        case Skin::PlayStation:
            return {"playstation", {"cross", "circle", "triangle"}};
        case Skin::Switch:
            return {"switch", {"b", "a", "x"}};
        case Skin::Computer:
            return {"computer", {"enter", "escape", "f1"}};
        case Skin::Xbox:
        case Skin::Mobile:
            break;
    }
    return {"xbox", {"a", "b", "y"}};
}

}  // namespace

std::string ButtonPrompt::SpriteFor(Skin skin) const {
    if (skin == Skin::Mobile) return touchSprite;
    const FamilyFrames family = Frames(skin);
    return std::string("prompts/") + family.file + "/" + family.frames[static_cast<size_t>(action)];
}

void ButtonPrompt::Refresh() {
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    if (!renderer) return;
    const std::string wanted = SpriteFor(Actions::SkinToDisplay());
    if (wanted == shown_ && started_) return;
    started_ = true;
    shown_ = wanted;
    renderer->SetSprite(wanted.empty() ? nullptr : engine::Sprites::Get(wanted));
}
