#include "effects/image/lower_res.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace {
constexpr float kReferenceWidth = 1920;
constexpr float kReferenceHeight = 1080;
}  // namespace

// Registered at start-up: the level controller reaches "DivideBy" through a component pointer.
static const bool kMembers = KestradToolbox::RegisterMembers<LowerRes>();

void LowerRes::DeclareMembers(KestradToolbox::Members<LowerRes>& m) {
    m.Field("DivideBy", &LowerRes::divideBy)
        .Field("preserveSquarePixelRatio", &LowerRes::preserveSquarePixelRatio);
}

engine::Vec2 LowerRes::BlockSize(float divideBy, int width, int height, bool preserveSquarePixelRatio) {
    // Single precision, in this order: the result equals divideBy for whole values.
    const float blocks = kReferenceWidth / (kReferenceWidth / divideBy);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    if (preserveSquarePixelRatio) {
        const float side = blocks * (std::max(w, h) / kReferenceWidth);
        return {side, side};
    }
    return {blocks * w / kReferenceWidth, blocks * h / kReferenceHeight};
}

void LowerRes::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) {
    // A camera drawing into a texture may fill only part of it (the level camera draws a view-shaped part
    // of its 480 by 270 picture, so that texels stay square on any screen): the blocks are measured against
    // the whole texture, which keeps them square in texels whatever the shape of the part.
    const engine::Camera* camera = GetComponent<engine::Camera>();
    const engine::RenderTexture* target = camera ? camera->targetTexture.Get() : nullptr;
    const int width = target ? target->Width() : source.Width();
    const int height = target ? target->Height() : source.Height();
    block_ = BlockSize(divideBy, width, height, preserveSquarePixelRatio);
    source.SetFilter(engine::FilterMode::Point);  // each block shows one source pixel, not a blend
    ImageEffectShaderBase::OnRenderImage(source, destination);
}

void LowerRes::WriteValues(engine::Material& material) {
    material.SetFloat("_PixWidth", block_.x);
    material.SetFloat("_PixHeight", block_.y);
}
