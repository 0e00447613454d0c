/*
 * Builds the overlay that the faders tint and declares its colour under the name their tweens use.
 */
#include "effects/faders/fader_overlay.h"

#include "engine/core/object.h"
#include "engine/render/texture.h"

namespace KestradToolbox {

void ExternalMembers<engine::OverlayTexture>::Declare(Members<engine::OverlayTexture>& m) {
    m.Name("engine::OverlayTexture").Field("color", &engine::OverlayTexture::color);
}

}  // namespace KestradToolbox

namespace fader_overlay {

engine::OverlayTexture& Add(engine::Object& object, engine::Texture* texture) {
    auto& overlay = object.AddComponent<engine::OverlayTexture>();
    // The raw pointer hands over no ownership; ColorFader, for one, keeps its pixel in a member of
    // its own.
    overlay.texture = texture;
    overlay.pixelInset = kPixelRect;
    overlay.order = kOrder;
    return overlay;
}

}  // namespace fader_overlay
