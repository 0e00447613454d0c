#pragma once
// The icons of a button prompt, one per family of controls, and the one a prompt shows for the family in
// use. The desktop's action button and the start screen's prompt both choose through it.

#include <optional>

#include "gameplay/input/actions.h"

namespace engine {
struct Sprite;
}

struct SkinIcons {
    const engine::Sprite* xbox = nullptr;
    const engine::Sprite* playstation = nullptr;
    const engine::Sprite* computer = nullptr;
    const engine::Sprite* mobile = nullptr;
    const engine::Sprite* switchConcrete = nullptr;  // the abstract Switch icon is never shown

    // The icon set for `skin`, which may be none; nullopt for a family outside the five, whose prompt keeps
    // the sprite it has.
    std::optional<const engine::Sprite*> For(Skin skin) const {
        switch (skin) {
            case Skin::Xbox:
                return xbox;
            case Skin::PlayStation:
                return playstation;
            case Skin::Computer:
                return computer;
            case Skin::Mobile:
                return mobile;
            case Skin::Switch:
                return switchConcrete;
        }
        return std::nullopt;
    }
};
