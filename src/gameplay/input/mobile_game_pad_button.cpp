/*
 * Swaps the pad's face sprite and recolours its glow. Awake wires the references, shows the normal
 * face and records the glow's starting colour; after that the inline Update turns LightIntensity
 * into a glow colour, so a writer only sets the number.
 */
#include "gameplay/input/mobile_game_pad_button.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui_image.h"
#include "toolkit/base/components_helper.h"

void MobileGamePadButton::DeclareMembers(KestradToolbox::Members<MobileGamePadButton>& m) {
    m.Field("buttonImage", &MobileGamePadButton::buttonImage)
        .Child("ButtonImage")
        .Field("lightCircle", &MobileGamePadButton::lightCircle)
        .Self()
        .Field("maxLightColor", &MobileGamePadButton::maxLightColor)
        .Field("LightIntensity", &MobileGamePadButton::LightIntensity);
}

void MobileGamePadButton::Awake() {
    Wire(*this);
    // Has no effect while buttonNormalSprite is unset, as when BuildMobileGamePad assigns the
    // sprites after this call.
    ClickAnimationEnd();
    // Read before the first Update overwrites the colour; later it would be an already dimmed one.
    if (engine::UiImage* glow = lightCircle.Get()) maxLightColor = glow->color;
}

engine::Color MobileGamePadButton::LightColor(engine::Color maxColor, float intensity) {
    engine::Hsv hsv = engine::ToHsv(maxColor);
    // V = 1 at intensity 0.5 gives 0.7; V = 0.5 at 0 gives -0.1, clamped below.
    hsv.v = hsv.v - 0.6f + 0.6f * intensity;
    // A value below 0 reads as black.
    const engine::Color rgb = engine::FromHsv(hsv);
    return {std::max(rgb.r, 0.f), std::max(rgb.g, 0.f), std::max(rgb.b, 0.f), 1};
}

void MobileGamePadButton::CalculateLightColor() {
    if (engine::UiImage* glow = lightCircle.Get()) glow->color = LightColor(maxLightColor, LightIntensity);
}

void MobileGamePadButton::Show(const std::optional<engine::Sprite>& face) {
    // A face the scene left unset keeps the image as it is.
    if (engine::UiImage* image = buttonImage.Get(); image && face) image->SetSprite(&*face);
}
