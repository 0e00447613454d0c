#pragma once
// Grayscale through a colour ramp: each pixel's luminance, moved by rampOffset, picks a colour along a
// ramp texture (its left edge for black, its right edge for white). Without a ramp the frame is shown in
// plain greys.

#include "effects/image/camera_effect_base.h"
#include "toolkit/base/members.h"

namespace engine {
class RenderTexture;
class Texture;
}  // namespace engine

class GrayscaleRampImageEffect : public CameraEffectBase {
public:
    static void DeclareMembers(KestradToolbox::Members<GrayscaleRampImageEffect>& m);

    static constexpr const char* kShaderName = "Hidden/Grayscale Effect";

    engine::Ref<engine::Texture> textureRamp;
    float rampOffset = 0;  // -1..1, added to the luminance before the ramp is read
    engine::Ref<engine::Shader> shader;

    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) override;

protected:
    void Awake() override;
};
