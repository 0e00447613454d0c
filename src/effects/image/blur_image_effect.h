#pragma once
// Blur: the frame is shrunk, smoothed by a few separable passes of a nine-tap kernel and drawn back at
// full size with bilinear filtering.

#include "effects/image/camera_effect_base.h"
#include "engine/core/math.h"
#include "toolkit/base/members.h"

namespace engine {
class RenderTexture;
}

class BlurImageEffect : public CameraEffectBase {
public:
    static void DeclareMembers(KestradToolbox::Members<BlurImageEffect>& m);

    static constexpr const char* kShaderName = "Hidden/FastBlur";

    BlurImageEffect();
    BlurImageEffect(const BlurImageEffect& other);
    ~BlurImageEffect() override;

    int downsample = 1;      // 0..2: halvings of the frame before blurring
    float blurSize = 3;      // spread of the kernel, in pixels of the halved frame; 0 leaves the frame sharp
    int blurIterations = 2;  // 1..4 rounds of the vertical and horizontal passes, each wider than the last
    engine::Ref<engine::Shader> blurShader;

    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    std::unique_ptr<engine::RenderTexture> work_[2];
};
