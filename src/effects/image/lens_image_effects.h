#pragma once
// Two distortions of the whole frame.

#include "effects/image/camera_effect_base.h"
#include "engine/core/math.h"
#include "toolkit/base/members.h"

namespace engine {
class RenderTexture;
}

// A fisheye lens: the middle of the frame swells and the edges bend. strengthX bends the frame across,
// strengthY up and down, each in fractions of its own axis (so (1, 16/9) looks round on a 16:9 frame);
// 0 leaves the axis straight, negative values pinch.
class FisheyeImageEffect : public CameraEffectBase {
public:
    static void DeclareMembers(KestradToolbox::Members<FisheyeImageEffect>& m);

    static constexpr const char* kShaderName = "Hidden/FisheyeShader";

    float strengthX = 0.5f;
    float strengthY = 0.5f;
    engine::Ref<engine::Shader> fishEyeShader;

    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) override;

protected:
    void Awake() override;
};

// A twist: the frame inside an ellipse round a centre is turned by an angle that is full at the centre
// and fades to nothing at the ellipse's rim.
class TwistImageEffect : public CameraEffectBase {
public:
    static void DeclareMembers(KestradToolbox::Members<TwistImageEffect>& m);

    static constexpr const char* kShaderName = "Hidden/Twist Effect";

    engine::Vec2 radius{0.4f, 0.4f};  // half-axes of the ellipse, in fractions of the frame
    float angle = 50;                 // degrees at the centre, counter-clockwise
    engine::Vec2 center{0.5f, 0.5f};  // in fractions of the frame, origin bottom left
    engine::Ref<engine::Shader> shader;

    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) override;

protected:
    void Awake() override;
};
