#pragma once
// A texture drawn over the whole frame, after every camera, in a rectangle of screen pixels, tinted.
// The simple full-screen overlay that fades use.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

class Texture;

class OverlayTexture : public Component, public Drawable {
public:
    Ref<Texture> texture;          // nullptr: white
    Color color = Color::White();  // multiplies the texture
    Rect pixelInset{0, 0, 0, 0};   // screen pixels from the bottom-left; an empty one covers the screen
    int order = 0;                 // among overlays: larger draws later

    DrawSpace Space() const override { return DrawSpace::Overlay; }
    int OverlayOrder() const override { return order; }
    void Submit(DrawList& list) override;

protected:
    void OnEnable() override { RegisterDrawable(*this); }
    void OnDisable() override { UnregisterDrawable(*this); }
};

}  // namespace engine
