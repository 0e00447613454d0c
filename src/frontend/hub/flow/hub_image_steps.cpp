/*
 * Turns a tween's progress p, from 0 to 1, into values written straight to the camera effects. No
 * progress is stored here, so the caller has to supply p at every step, and a step whose effect or
 * main camera is missing does nothing.
 */
#include "frontend/hub/flow/hub_image_steps.h"

#include <algorithm>

#include "effects/image/image_effects.h"
#include "effects/image/lower_res.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"

namespace QUOR::Menus::ChallengeMode {

LowerRes* HubImageSteps::Pixelation() {
    engine::Camera* main = engine::Camera::Main();
    return main ? main->GetComponent<LowerRes>() : nullptr;
}

float HubImageSteps::EaseIn(float from, float to, float p) {
    // Halfway through a crop from 0 to 1 this gives 0.25, while EaseOut gives 0.75.
    return from + (to - from) * p * p;
}

float HubImageSteps::EaseOut(float from, float to, float p) {
    return from + (to - from) * (1 - (1 - p) * (1 - p));
}

void HubImageSteps::CropIn(float from, float to, float p) const {
    if (CropImageEffect* c = crop.Get()) c->cropRatio = EaseIn(from, to, p);
}

void HubImageSteps::CropOut(float from, float to, float p) const {
    if (CropImageEffect* c = crop.Get()) c->cropRatio = EaseOut(from, to, p);
}

void HubImageSteps::HoverIn(float p) const {
    if (ColorHoverImageEffect* h = hover.Get()) h->colorHover = {0, 0, 0, std::clamp(p, 0.f, 1.f)};
}

void HubImageSteps::HoverOut(float p) const {
    if (ColorHoverImageEffect* h = hover.Get()) h->colorHover = {0, 0, 0, std::clamp(1 - p, 0.f, 1.f)};
}

// Linear in p: at 0.5 the divisor is 4 + 60 * 0.5 = 34. It ends on the value PixelsOut starts
// from.
void HubImageSteps::PixelsIn(float p) {
    if (LowerRes* pixels = Pixelation())
        pixels->divideBy = SharpDivisor + (BlurredDivisor - SharpDivisor) * (1 - p);
}

void HubImageSteps::PixelsOut(float p) {
    if (LowerRes* pixels = Pixelation())
        pixels->divideBy = SharpDivisor + (BlurredDivisor - SharpDivisor) * p;
}

// Pixelation is not switched here.
void HubImageSteps::Effects(bool on) const {
    if (CropImageEffect* c = crop.Get()) c->SetEnabled(on);
    if (ColorHoverImageEffect* h = hover.Get()) h->SetEnabled(on);
}

}  // namespace QUOR::Menus::ChallengeMode
