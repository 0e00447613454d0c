#pragma once
// Film noise: grain from a tiling texture laid over the frame at a new random place every frame, with
// an intensity drawn between a minimum and a maximum, and scratches from a second texture that jump on a
// few times a second. Monochrome grain changes brightness only (the RGB shader); coloured grain also
// shifts hue (the YUV shader).

#include <cstdint>

#include "effects/image/camera_effect_base.h"
#include "toolkit/base/members.h"

namespace engine {
class RenderTexture;
class Texture;
}  // namespace engine

class NoiseImageEffect : public CameraEffectBase {
public:
    static void DeclareMembers(KestradToolbox::Members<NoiseImageEffect>& m);

    static constexpr const char* kRgbShaderName = "Hidden/Noise Shader RGB";
    static constexpr const char* kYuvShaderName = "Hidden/Noise Shader YUV";
    static constexpr const char* kGrainTextureName = "NoiseEffectGrain";
    static constexpr const char* kScratchTextureName = "NoiseEffectScratch";

    NoiseImageEffect();
    NoiseImageEffect(const NoiseImageEffect& other);
    ~NoiseImageEffect() override;

    bool monochrome = true;
    float grainIntensityMin = 0.1f;  // 0..5: the grain's strength, drawn anew every frame in [min, max]
    float grainIntensityMax = 0.2f;
    float grainSize = 2;  // pixels of the frame per grain texel, at least 0.1
    float scratchIntensityMin = 0.05f;
    float scratchIntensityMax = 0.25f;
    float scratchFPS = 10;        // how often a second the scratches jump; 0 keeps them where they are
    float scratchJitter = 0.01f;  // 0..1: how far they wander between two jumps
    engine::Ref<engine::Texture> grainTexture;
    engine::Ref<engine::Texture> scratchTexture;
    engine::Ref<engine::Shader> shaderRGB;
    engine::Ref<engine::Shader> shaderYUV;

    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) override;

protected:
    void Awake() override;

private:
    float Random01();

    std::uint32_t random_ = 0x2545f491u;  // the component's own generator: drawing never moves the game's
    float scratchTimeLeft_ = 0;
    float scratchX_ = 0, scratchY_ = 0;
};
