#pragma once
// The icons of the special effects on the hub: one per effect kind the challenges use, named by the
// effect's class name, and the icons of one challenge in the order its effects first run.

#include <string_view>
#include <vector>

namespace engine {
struct Sprite;
}

namespace QUOR::Menus::ChallengeMode {

struct MapEffectIcons {
    // "map/effect_zoom" for "ZoomSpecialEffect"; nullptr for a kind without an icon.
    static const engine::Sprite* ForEffect(std::string_view effectClassName);
    // The sprite name ("map/effect_zoom") for an effect class name; empty for a kind without an icon.
    static std::string_view SpriteName(std::string_view effectClassName);
    // The icons of challenge N (1..55) from the installed catalogue, each kind once, in the order of the
    // challenge's effect list; empty without a catalogue or without effects.
    static std::vector<const engine::Sprite*> ForChallenge(int challenge);
};

}  // namespace QUOR::Menus::ChallengeMode
