/*
 * Supplies what sets the effects apart from their shared base: the names by which tweens and
 * scripts reach the fields, and the shader properties those fields are written to. The base calls
 * WriteValues just before its blit, so a changed field shows on the next frame drawn. The palette
 * effect also steps in earlier, to bypass its shader when it has no colours. The black-and-white
 * and negative effects have no values to write, so just their registration appears here.
 */
#include "effects/image/image_effects.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"

using KestradToolbox::Members;

namespace {
// The flip shader's switches are set through SetFloat, so a flag travels as 1 or 0.
float AsFloat(bool flag) {
    return flag ? 1.f : 0.f;
}
}  // namespace

// Registered at start-up so that a reference taken through a base pointer finds the effect's own members.
static const bool kMembers = KestradToolbox::RegisterMembers<BlackAndWhiteImageEffect>() &&
                             KestradToolbox::RegisterMembers<ChromaticAberrationImageEffect>() &&
                             KestradToolbox::RegisterMembers<ColorHoverImageEffect>() &&
                             KestradToolbox::RegisterMembers<CropImageEffect>() &&
                             KestradToolbox::RegisterMembers<FlipImageEffect>() &&
                             KestradToolbox::RegisterMembers<GlitchImageEffect>() &&
                             KestradToolbox::RegisterMembers<NegativeImageEffect>() &&
                             KestradToolbox::RegisterMembers<RetroPaletteImageEffect>() &&
                             KestradToolbox::RegisterMembers<RippleImageEffect>() &&
                             KestradToolbox::RegisterMembers<SplitImageEffect>() &&
                             KestradToolbox::RegisterMembers<VignetteImageEffect>();

// ---------------------------------------------------------------------------------------------- chromatic

void ChromaticAberrationImageEffect::DeclareMembers(Members<ChromaticAberrationImageEffect>& m) {
    m.Field("Intensity", &ChromaticAberrationImageEffect::intensity);
}

void ChromaticAberrationImageEffect::WriteValues(engine::Material& material) {
    // Goes over in the field's own unit, with no scaling here: 50 stands for 50 ten-thousandths,
    // an offset of 0.5 % of the image at its border.
    material.SetFloat("_ChromaticAberration", intensity);
}

// ---------------------------------------------------------------------------------------------- colour hover

void ColorHoverImageEffect::DeclareMembers(Members<ColorHoverImageEffect>& m) {
    m.Field("ColorHover", &ColorHoverImageEffect::colorHover);
}

void ColorHoverImageEffect::WriteValues(engine::Material& material) {
    // The alpha travels inside the colour, so moving "ColorHover.a" from 0 to 1 fades the overlay
    // in without touching its red, green or blue.
    material.SetColor("_ColorHover", colorHover);
}

// ---------------------------------------------------------------------------------------------- crop

void CropImageEffect::DeclareMembers(Members<CropImageEffect>& m) {
    m.Field("CropRatio", &CropImageEffect::cropRatio);
}

void CropImageEffect::WriteValues(engine::Material& material) {
    material.SetFloat("_CropRatio", cropRatio);
}

// ---------------------------------------------------------------------------------------------- flip

void FlipImageEffect::DeclareMembers(Members<FlipImageEffect>& m) {
    m.Field("InvertX", &FlipImageEffect::invertX).Field("InvertY", &FlipImageEffect::invertY);
}

void FlipImageEffect::WriteValues(engine::Material& material) {
    // Both flags are written even when false: the material lives on between frames, and a flag
    // left out would keep the value of an earlier draw, leaving the image mirrored after invertX
    // is switched off.
    material.SetFloat("_InvertX", AsFloat(invertX));
    material.SetFloat("_InvertY", AsFloat(invertY));
}

// ---------------------------------------------------------------------------------------------- glitch

void GlitchImageEffect::DeclareMembers(Members<GlitchImageEffect>& m) {
    // These names are the ones tweens and scripts use, and they differ from the shader's:
    // "DisplacementProbability" here is "_DispProbability" in WriteValues. Renaming one side does
    // not rename the other.
    m.Field("GlitchInterval", &GlitchImageEffect::glitchInterval)
        .Field("DisplacementProbability", &GlitchImageEffect::displacementProbability)
        .Field("DisplacementIntensity", &GlitchImageEffect::displacementIntensity)
        .Field("ColorProbability", &GlitchImageEffect::colorProbability)
        .Field("ColorIntensity", &GlitchImageEffect::colorIntensity);
}

void GlitchImageEffect::WriteValues(engine::Material& material) {
    // The component keeps no timer and rolls no dice; it hands over the interval, the chances and
    // the sizes as they stand. At the default chance of 0.022, about 2 bands in 100 jump at each
    // redraw of the glitch.
    material.SetFloat("_GlitchInterval", glitchInterval);
    material.SetFloat("_DispProbability", displacementProbability);
    material.SetFloat("_DispIntensity", displacementIntensity);
    material.SetFloat("_ColorProbability", colorProbability);
    material.SetFloat("_ColorIntensity", colorIntensity);
}

// ---------------------------------------------------------------------------------------------- palette

void RetroPaletteImageEffect::DeclareMembers(Members<RetroPaletteImageEffect>& m) {
    m.Field("Colors", &RetroPaletteImageEffect::colors);
}

void RetroPaletteImageEffect::OnRenderImage(engine::RenderTexture& source,
                                            engine::RenderTexture* destination) {
    // Tested before the base class runs, so with no colours neither a material is made nor an
    // empty array written. Colours added later take effect on the next frame, as the test is
    // repeated on each draw.
    if (colors.empty()) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    ImageEffectShaderBase::OnRenderImage(source, destination);
}

void RetroPaletteImageEffect::WriteValues(engine::Material& material) {
    // The full count: the shader stops at the colours it has room for.
    material.SetInt("_ColorCount", static_cast<int>(colors.size()));
    // Comes from the same vector as the count, in the same call, so the two stay in step when the
    // list changes between frames: going from 8 colours to 4 lowers the count to 4 on the next
    // draw.
    material.SetColorArray("_Colors", colors);
}

// ---------------------------------------------------------------------------------------------- ripple

void RippleImageEffect::DeclareMembers(Members<RippleImageEffect>& m) {
    m.Field("Amount", &RippleImageEffect::amount)
        .Field("Center", &RippleImageEffect::center)
        .Field("WaveAmount", &RippleImageEffect::waveAmount)
        .Field("WaveSpeed", &RippleImageEffect::waveSpeed);
}

void RippleImageEffect::WriteValues(engine::Material& material) {
    // An amount of 5 moves the image by 5 times 0.2 %, that is 1 % of its height.
    material.SetFloat("_Amount", amount);
    material.SetFloat("_WaveAmount", waveAmount);
    material.SetFloat("_WaveSpeed", waveSpeed);
    // By name the centre is a single member, "Center"; the shader takes it as two separate floats.
    material.SetFloat("_CenterX", center.x);
    material.SetFloat("_CenterY", center.y);
}

// ---------------------------------------------------------------------------------------------- split

void SplitImageEffect::DeclareMembers(Members<SplitImageEffect>& m) {
    // "SplitFactor" is not symmetrical: reading it gives the horizontal factor alone, writing it
    // sets both. With factors 2 and 3 it reads 2, and writing 4 makes them 4 and 4, so a tween
    // through this name starts from the horizontal value and loses a differing vertical one on its
    // first write.
    m.Field("SplitFactorX", &SplitImageEffect::splitFactorX)
        .Field("SplitFactorY", &SplitImageEffect::splitFactorY)
        .Property(
            "SplitFactor", [](const SplitImageEffect& e) { return e.splitFactorX; },
            &SplitImageEffect::SetSplitFactor);
}

void SplitImageEffect::WriteValues(engine::Material& material) {
    // The factors are whole numbers on this side but floats in the shader, hence the casts.
    material.SetFloat("_SplitFactorX", static_cast<float>(splitFactorX));
    material.SetFloat("_SplitFactorY", static_cast<float>(splitFactorY));
}

// ---------------------------------------------------------------------------------------------- vignette

void VignetteImageEffect::DeclareMembers(Members<VignetteImageEffect>& m) {
    // The chromatic effect uses the same name; each class fills a Members list of its own type, so
    // the two stay separate.
    m.Field("Intensity", &VignetteImageEffect::intensity);
}

void VignetteImageEffect::WriteValues(engine::Material& material) {
    // Passed without a clamp to 1, because larger values have a meaning of their own and go on
    // darkening the image.
    material.SetFloat("_Intensity", intensity);
}
