#include "effects/image/lower_res.h"

#include <algorithm>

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
    block_ = BlockSize(divideBy, source.Width(), source.Height(), preserveSquarePixelRatio);
    source.SetFilter(engine::FilterMode::Point);  // each block shows one source pixel, not a blend
    ImageEffectShaderBase::OnRenderImage(source, destination);
}

void LowerRes::WriteValues(engine::Material& material) {
    material.SetFloat("_PixWidth", block_.x);
    material.SetFloat("_PixHeight", block_.y);
}
