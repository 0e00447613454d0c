/*
 * Holds the fixed lists of shader and texture names and walks them once, so that the work is done
 * ahead of the first draw. The textures are looked up first, purely for the side effect that
 * EffectTextures keeps what it finds; the shaders then go to the engine as one batch. The returned
 * bool speaks for the shaders alone.
 */
#include "effects/image/image_effect_preload.h"

#include <array>
#include <string>
#include <vector>

#include "effects/image/blur_image_effect.h"
#include "effects/image/effect_textures.h"
#include "effects/image/grayscale_ramp_image_effect.h"
#include "effects/image/lens_image_effects.h"
#include "effects/image/lower_res.h"
#include "effects/image/motion_blur_image_effect.h"
#include "effects/image/noise_image_effect.h"
#include "effects/image/sun_shafts_image_effect.h"
#include "engine/render/shader.h"

namespace {
// The size is written by hand: one name more than it says does not compile, while a size set too
// high leaves empty names at the end, which Run would hand to Preload. The literals that repeat a
// ShaderPath() have to change together with it.
constexpr std::array<std::string_view, 22> kShaders = {
    "Hidden/BlitCopy",
    "Unlit/BlackAndWhite",
    "Hidden/ChromaticAberration",
    "Unlit/ColorHover",
    "Unlit/Crop",
    "Unlit/Flip",
    "Sprites/Glitch",
    "Unlit/Negative",
    "Unlit/RetroPalette",
    "Unlit/Ripple",
    "Unlit/Split",
    "Hidden/Vignetting",
    LowerRes::kShaderName,
    BlurImageEffect::kShaderName,
    MotionBlurImageEffect::kShaderName,
    SunShaftsImageEffect::kCompositeShaderName,
    SunShaftsImageEffect::kClearShaderName,
    NoiseImageEffect::kRgbShaderName,
    NoiseImageEffect::kYuvShaderName,
    FisheyeImageEffect::kShaderName,
    TwistImageEffect::kShaderName,
    GrayscaleRampImageEffect::kShaderName,
};
constexpr std::array<std::string_view, 4> kTextures = {"NoiseEffectGrain", "NoiseEffectScratch",
                                                       "retropalette-gbclassic", "retropalette-gbcolors"};
}  // namespace

std::span<const std::string_view> ImageEffectPreload::ShaderNames() {
    return kShaders;
}

bool ImageEffectPreload::Run() {
    for (std::string_view texture : kTextures) EffectTextures::Find(texture);
    return engine::Shaders::Preload(std::vector<std::string>(kShaders.begin(), kShaders.end()));
}
