#pragma once
// Pixelation: the camera's frame redrawn in square-ish blocks of one colour each.
//
// The block size is given against a 1920 by 1080 reference frame: divideBy 1 keeps a 1920 by 1080 frame
// at full resolution, divideBy 4 makes blocks of 4 reference pixels (one pixel of a 480 by 270 frame),
// whatever the size of the frame drawn.

#include <string_view>

#include "effects/image/image_effect_shader_base.h"
#include "engine/core/math.h"
#include "toolkit/base/members.h"

class LowerRes : public ImageEffectShaderBase {
public:
    static void DeclareMembers(KestradToolbox::Members<LowerRes>& m);

    // The name of the pixelation shader.
    static constexpr std::string_view kShaderName = "Hidden/Pixelation";

    float divideBy = 1;
    // One block size for both axes, from the frame's longer side, rather than one per axis.
    bool preserveSquarePixelRatio = false;

    // The size of one block in pixels of a frame of that size (what the shader gets as "_PixWidth" and
    // "_PixHeight").
    static engine::Vec2 BlockSize(float divideBy, int width, int height, bool preserveSquarePixelRatio);

    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) override;

protected:
    std::string_view ShaderPath() const override { return kShaderName; }
    void WriteValues(engine::Material& material) override;

private:
    engine::Vec2 block_{1, 1};  // of the frame being drawn
};
