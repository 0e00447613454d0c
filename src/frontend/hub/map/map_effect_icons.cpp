/*
 * Turns effect class names into sprites through a constant table, and a challenge number into its
 * row of icons. ForChallenge fetches the challenge's descriptor and passes each distinct effect
 * name to ForEffect, which gets the sprite name from SpriteName and then the sprite itself. A name
 * missing from the table becomes an empty sprite name, then a null sprite, and is finally left
 * out, so it shortens the row instead of raising an error.
 */
#include "frontend/hub/map/map_effect_icons.h"

#include <algorithm>
#include <string>
#include <utility>

#include "challenge/fight/level/challenge_descriptor.h"
#include "challenge/fight/level/rpg_iso_level_manager.h"
#include "effects/special/special_effect_base.h"
#include "engine/render/sprite.h"

namespace QUOR::Menus::ChallengeMode {

namespace {

// Effect class -> icon of the "map" atlas. Every kind a challenge builds has one.
constexpr std::pair<std::string_view, std::string_view> kIcons[] = {
    {"BlackAndWhiteSpecialEffect", "map/effect_black_and_white"},
    {"BlurSpecialEffect", "map/effect_blur"},
    {"BoomboxSpecialEffect", "map/effect_boombox"},
    {"ChickenCanonSpecialEffect", "map/effect_chicken_canon"},
    {"ChromaticAberrationSpecialEffect", "map/effect_chromatic_aberration"},
    {"DemakeSpecialEffect", "map/effect_demake"},
    {"DisappearSpecialEffect", "map/effect_disappear"},
    {"FisheyeSpecialEffect", "map/effect_fisheye"},
    {"GlitchSpecialEffect", "map/effect_glitch"},
    {"HideAndSeekSpecialEffect", "map/effect_hide_and_seek"},
    {"MicroticksSpecialEffect", "map/effect_microticks"},
    {"MicroticksWaveSpecialEffect", "map/effect_microticks_wave"},
    {"NegativeSpecialEffect", "map/effect_negative"},
    {"NeonRainCanonSpecialEffect", "map/effect_neon_rain"},
    {"NoiseSpecialEffect", "map/effect_noise"},
    {"PixelateSpecialEffect", "map/effect_pixelate"},
    {"QuilloSpecialEffect", "map/effect_quillo"},
    {"RotateTicksDirectionsSpecialEffect", "map/effect_rotate_ticks"},
    {"SakuraCanonSpecialEffect", "map/effect_sakura"},
    {"SnowCanonSpecialEffect", "map/effect_snow"},
    {"SplitSpecialEffect", "map/effect_split"},
    {"SunshaftsSpecialEffect", "map/effect_sunshafts"},
    {"TickSpeedModifierSpecialEffect", "map/effect_tick_speed"},
    {"VignetteSpecialEffect", "map/effect_vignette"},
    {"VortexSpecialEffect", "map/effect_vortex"},
    {"WaveSpecialEffect", "map/effect_wave"},
    {"ZoomSpecialEffect", "map/effect_zoom"},
    {"ZoomWaveSpecialEffect", "map/effect_zoom_wave"},
};

}  // namespace

// Compares whole names, case included, one table entry after another. The returned view points
// into a string literal, so it stays valid after the call.
std::string_view MapEffectIcons::SpriteName(std::string_view effectClassName) {
    for (const auto& [effect, sprite] : kIcons)
        if (effect == effectClassName) return sprite;
    return {};
}

const engine::Sprite* MapEffectIcons::ForEffect(std::string_view effectClassName) {
    const std::string_view name = SpriteName(effectClassName);
    // The empty name is caught here, so the sprite store is asked only for names from the table.
    return name.empty() ? nullptr : engine::Sprites::Get(name);
}

std::vector<const engine::Sprite*> MapEffectIcons::ForChallenge(int challenge) {
    using QUOR::Levels::RpgIsoFight::ChallengeDescriptor;
    using QUOR::Levels::RpgIsoFight::RpgIsoLevelManager;
    std::vector<const engine::Sprite*> icons;
    // The descriptor is looked up by the challenge's variation, not by the challenge number
    // itself.
    const auto descriptor = ChallengeDescriptor::GetChallengeDescriptor(
        static_cast<int>(RpgIsoLevelManager::ChallengeVariation(challenge)));
    if (!descriptor) return icons;
    std::vector<std::string_view> seen;
    // Walking the list in order and keeping the first of each name sets the order of the icons:
    // zoom, blur, zoom gives zoom, blur.
    for (const auto& effect : descriptor->SpecialEffects) {
        // The list may hold empty entries, which must be skipped before the name is read.
        if (!effect) continue;
        const std::string_view name = effect->Name();
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
        // Recorded before the icon is looked up, so a kind without an icon is also tried just
        // once. Names are compared, not sprites, so two kinds sharing a sprite would both be
        // listed.
        seen.push_back(name);
        if (const engine::Sprite* icon = ForEffect(name)) icons.push_back(icon);
    }
    return icons;
}

}  // namespace QUOR::Menus::ChallengeMode
