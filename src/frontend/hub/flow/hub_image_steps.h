#pragma once
// The image tweens of the hub's screen changes, on the level camera's crop and colour-hover effects and the
// main camera's pixelation:
//
// - crop a -> b: the crop ratio eased in (power 2) or out (inverted power 2);
// - hover in / out: black laid over the image with alpha p / 1 - p;
// - pixels in / out: the pixelation divisor from 64 down to 4 / from 4 up to 64.
//
// A jump of the crop ratio between two tweens always happens while the hover is fully black.

#include "engine/core/ref.h"

class CropImageEffect;
class ColorHoverImageEffect;
class LowerRes;

namespace QUOR::Menus::ChallengeMode {

struct HubImageSteps {
    static constexpr float SharpDivisor = 4;     // the map at rest
    static constexpr float BlurredDivisor = 64;  // the map hidden behind big pixels

    engine::Ref<CropImageEffect> crop;
    engine::Ref<ColorHoverImageEffect> hover;

    // The pixelation of the scene's main camera, nullptr when it has none.
    static LowerRes* Pixelation();

    // `from` + (`to` - `from`) * p^2.
    static float EaseIn(float from, float to, float p);
    // `from` + (`to` - `from`) * (1 - (1 - p)^2).
    static float EaseOut(float from, float to, float p);

    void CropIn(float from, float to, float p) const;   // eased in
    void CropOut(float from, float to, float p) const;  // eased out
    void HoverIn(float p) const;
    void HoverOut(float p) const;
    static void PixelsIn(float p);
    static void PixelsOut(float p);
    // Enables or disables both the crop and the colour hover.
    void Effects(bool on) const;
};

}  // namespace QUOR::Menus::ChallengeMode
