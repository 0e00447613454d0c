#pragma once
// What the two older faders draw: one screen overlay over a 1920 x 1080 pixel rectangle from the bottom-left
// corner, tinted, whose "color" (and so "color.a") is a named member for their tweens.
//
// Include this header wherever an overlay is reached by name, so that every use sees the same table.

#include "engine/render/overlay_texture.h"
#include "toolkit/base/members.h"

namespace engine {
class Object;
class Texture;
}  // namespace engine

namespace KestradToolbox {

template <>
struct ExternalMembers<engine::OverlayTexture> {
    static void Declare(Members<engine::OverlayTexture>& m);
};

}  // namespace KestradToolbox

namespace fader_overlay {

inline constexpr engine::Rect kPixelRect{0, 0, 1920, 1080};
inline constexpr int kOrder = 1000;  // over the other overlays

// Adds the overlay to the object, showing the texture (white when none).
engine::OverlayTexture& Add(engine::Object& object, engine::Texture* texture);

}  // namespace fader_overlay
