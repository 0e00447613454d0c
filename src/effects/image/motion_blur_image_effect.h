#pragma once
// Motion blur: every frame drawn is mixed into an accumulation of the frames before it, so moving things
// leave trails. blurAmount is the share the past keeps (0 shows the frame alone).

#include "effects/image/camera_effect_base.h"
#include "toolkit/base/members.h"

namespace engine {
class RenderTexture;
}

class MotionBlurImageEffect : public CameraEffectBase {
public:
    static void DeclareMembers(KestradToolbox::Members<MotionBlurImageEffect>& m);

    static constexpr const char* kShaderName = "Hidden/MotionBlur";
    // The past never keeps more than this share, so the trails always fade.
    static constexpr float kMaxBlurAmount = 0.92f;

    MotionBlurImageEffect();
    MotionBlurImageEffect(const MotionBlurImageEffect& other);
    ~MotionBlurImageEffect() override;

    float blurAmount = 0.8f;  // 0..0.92
    bool extraBlur = false;   // softens the accumulation too
    engine::Ref<engine::Shader> shader;

    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    std::unique_ptr<engine::RenderTexture> accumulation_;
    std::unique_ptr<engine::RenderTexture> next_;
};
