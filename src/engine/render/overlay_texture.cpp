/*
 * Builds one quad in target pixels and hands it to the draw list, with texture coordinates running
 * from (0, 0) at the rectangle's minimum corner to (1, 1) at its maximum.
 */
#include "engine/render/overlay_texture.h"

#include "engine/render/texture.h"

namespace engine {

void OverlayTexture::Submit(DrawList& list) {
    if (!IsActiveAndEnabled()) return;
    Rect r = pixelInset;
    // One non-positive side is enough to select the whole target.
    if (r.width <= 0 || r.height <= 0)
        r = {0, 0, static_cast<float>(list.View().targetWidth), static_cast<float>(list.View().targetHeight)};
    const DrawVertex quad[4] = {{{r.x, r.y, 0}, {0, 0}, color},
                                {{r.XMax(), r.y, 0}, {1, 0}, color},
                                {{r.XMax(), r.YMax(), 0}, {1, 1}, color},
                                {{r.x, r.YMax(), 0}, {0, 1}, color}};
    DrawBatch batch;
    batch.texture = texture ? texture.Get() : &Texture::White();
    list.SubmitQuads(batch, quad);
}

}  // namespace engine
