#pragma once
// Sun shafts: the bright parts of the frame are streaked outwards from a sun position by a few radial
// blur passes on a reduced copy, and the streaks are laid over the frame with a screen blend.

#include "effects/image/camera_effect_base.h"
#include "engine/core/math.h"
#include "toolkit/base/members.h"

namespace engine {
class RenderTexture;
}

class SunShaftsImageEffect : public CameraEffectBase {
public:
    static void DeclareMembers(KestradToolbox::Members<SunShaftsImageEffect>& m);

    static constexpr const char* kCompositeShaderName = "Hidden/SunShaftsComposite";
    static constexpr const char* kClearShaderName = "Hidden/SimpleClear";

    SunShaftsImageEffect();
    SunShaftsImageEffect(const SunShaftsImageEffect& other);
    ~SunShaftsImageEffect() override;

    engine::Vec2 sunPosition{0.5f, 0.75f};        // in fractions of the frame, origin bottom left
    engine::Color sunColor{1, 0.95f, 0.8f, 1};    // tint of the shafts
    float sunThreshold = 0.6f;                    // luminance from which a pixel sends out a shaft
    float sunShaftIntensity = 1;                  // 0 leaves the frame unchanged; 20 floods it with light
    float sunShaftBlurRadius = 2.5f;              // length of the streaks, in tenths of the way to the sun
    int radialBlurIterations = 2;                 // 1..4
    engine::Ref<engine::Shader> sunShaftsShader;  // the composite (mask, radial blur, screen blend)
    engine::Ref<engine::Shader> simpleClearShader;

    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    std::unique_ptr<engine::RenderTexture> work_[2];
};
