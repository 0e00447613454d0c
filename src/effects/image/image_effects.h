#pragma once
// The game's full-screen image effects. Each sits on a camera's object and redraws that camera's frame
// through its shader; its values are plain fields, written into the material on every frame drawn. A
// component added at run time starts with the defaults below.
//
// The by-name members (for tweens and scripts) carry the effects' display names: "ColorHover" (and so
// "ColorHover.a"), "CropRatio", "DisplacementIntensity" and so on, next to the engine's "enabled".

#include <string_view>
#include <vector>

#include "effects/image/image_effect_shader_base.h"
#include "engine/core/math.h"
#include "toolkit/base/members.h"

// Grey by luminance.
class BlackAndWhiteImageEffect : public ImageEffectShaderBase {
protected:
    std::string_view ShaderPath() const override { return "Unlit/BlackAndWhite"; }
};

// Red and blue pulled apart from green, further the nearer the image's border.
class ChromaticAberrationImageEffect : public ImageEffectShaderBase {
public:
    static void DeclareMembers(KestradToolbox::Members<ChromaticAberrationImageEffect>& m);

    // The channels' offset at the image's border, in ten-thousandths of the image; 0 leaves it unchanged.
    float intensity = 0;

protected:
    std::string_view ShaderPath() const override { return "Hidden/ChromaticAberration"; }
    void WriteValues(engine::Material& material) override;
    // The shader's second pass: the radial separation (the first is a uniform horizontal one).
    int Pass() const override { return 1; }
};

// A colour laid over the image, its alpha the strength (0 leaves the image unchanged, 1 covers it).
class ColorHoverImageEffect : public ImageEffectShaderBase {
public:
    static void DeclareMembers(KestradToolbox::Members<ColorHoverImageEffect>& m);

    engine::Color colorHover{0, 0, 0, 0};

protected:
    std::string_view ShaderPath() const override { return "Unlit/ColorHover"; }
    void WriteValues(engine::Material& material) override;
};

// A zoom on the image's centre: the fraction of the image cropped away (0 shows it whole).
class CropImageEffect : public ImageEffectShaderBase {
public:
    static void DeclareMembers(KestradToolbox::Members<CropImageEffect>& m);

    float cropRatio = 0;

protected:
    std::string_view ShaderPath() const override { return "Unlit/Crop"; }
    void WriteValues(engine::Material& material) override;
};

// Mirrors the image left to right (invertX) and upside down (invertY).
class FlipImageEffect : public ImageEffectShaderBase {
public:
    static void DeclareMembers(KestradToolbox::Members<FlipImageEffect>& m);

    bool invertX = false;
    bool invertY = false;

protected:
    std::string_view ShaderPath() const override { return "Unlit/Flip"; }
    void WriteValues(engine::Material& material) override;
};

// Bands of the image jump sideways and their colours split, redrawn every glitchInterval.
class GlitchImageEffect : public ImageEffectShaderBase {
public:
    static void DeclareMembers(KestradToolbox::Members<GlitchImageEffect>& m);

    float glitchInterval = 0.16f;            // seconds of game time between two draws of the glitch
    float displacementProbability = 0.022f;  // 0..1, chance of each band to jump
    float displacementIntensity = 0.09f;     // largest jump, in fractions of the image's width
    float colorProbability = 0.02f;          // 0..1, chance of each band to split its colours
    float colorIntensity = 0.07f;            // largest split, in fractions of the image's width

protected:
    std::string_view ShaderPath() const override { return "Sprites/Glitch"; }
    void WriteValues(engine::Material& material) override;
};

// Each colour inverted; alpha kept.
class NegativeImageEffect : public ImageEffectShaderBase {
protected:
    std::string_view ShaderPath() const override { return "Unlit/Negative"; }
};

// Each pixel becomes the nearest of a few colours. Without colours the image passes unchanged.
class RetroPaletteImageEffect : public ImageEffectShaderBase {
public:
    static void DeclareMembers(KestradToolbox::Members<RetroPaletteImageEffect>& m);

    // The shader reads at most this many colours.
    static constexpr int kMaxColors = 16;

    std::vector<engine::Color> colors;

    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) override;

protected:
    std::string_view ShaderPath() const override { return "Unlit/RetroPalette"; }
    void WriteValues(engine::Material& material) override;
};

// Rings that push the image outwards and back from a centre, moving with time.
class RippleImageEffect : public ImageEffectShaderBase {
public:
    static void DeclareMembers(KestradToolbox::Members<RippleImageEffect>& m);

    float amount = 0;                 // strength: 1 moves the image by 0.2 % of its height; 0 leaves it
    engine::Vec2 center{0.5f, 0.5f};  // in fractions of the image, origin bottom left
    float waveAmount = 10;            // rings per image height
    float waveSpeed = 20;             // radians of phase per second

protected:
    std::string_view ShaderPath() const override { return "Unlit/Ripple"; }
    void WriteValues(engine::Material& material) override;
};

// The image tiled splitFactorX times across and splitFactorY times up (1 by 1 shows it once).
class SplitImageEffect : public ImageEffectShaderBase {
public:
    static void DeclareMembers(KestradToolbox::Members<SplitImageEffect>& m);

    int splitFactorX = 1;
    int splitFactorY = 1;
    // Both factors at once.
    void SetSplitFactor(int factor) { splitFactorX = splitFactorY = factor; }

protected:
    std::string_view ShaderPath() const override { return "Unlit/Split"; }
    void WriteValues(engine::Material& material) override;
};

// Darkens the image towards its border; the centre keeps its colour. 0 leaves the image unchanged,
// 1 halves the middle of the edges, 10 leaves little more than the centre.
class VignetteImageEffect : public ImageEffectShaderBase {
public:
    static void DeclareMembers(KestradToolbox::Members<VignetteImageEffect>& m);

    float intensity = 0;

protected:
    std::string_view ShaderPath() const override { return "Hidden/Vignetting"; }
    void WriteValues(engine::Material& material) override;
};
