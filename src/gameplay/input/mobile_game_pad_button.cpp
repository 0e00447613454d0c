#include "gameplay/input/mobile_game_pad_button.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui_image.h"
#include "toolkit/base/components_helper.h"

namespace {

struct Hsv {
    float h = 0;  // 0..1
    float s = 0;
    float v = 0;
};

Hsv ToHsv(const engine::Color& c) {
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    const float delta = max - min;
    Hsv out{0, max > 0 ? delta / max : 0, max};
    if (delta <= 0) return out;
    float h;
    if (max == c.r)
        h = (c.g - c.b) / delta;
    else if (max == c.g)
        h = 2 + (c.b - c.r) / delta;
    else
        h = 4 + (c.r - c.g) / delta;
    h /= 6;
    out.h = h < 0 ? h + 1 : h;
    return out;
}

engine::Color FromHsv(const Hsv& hsv) {
    const float h = hsv.h * 6;
    const int sector = static_cast<int>(std::floor(h)) % 6;
    const float f = h - std::floor(h);
    const float v = hsv.v, p = v * (1 - hsv.s), q = v * (1 - hsv.s * f), t = v * (1 - hsv.s * (1 - f));
    switch (sector) {
        case 0:
            return {v, t, p};
        case 1:
            return {q, v, p};
        case 2:
            return {p, v, t};
        case 3:
            return {p, q, v};
        case 4:
            return {t, p, v};
        default:
            return {v, p, q};
    }
}

}  // namespace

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
    ClickAnimationEnd();
    if (engine::UiImage* glow = lightCircle.Get()) maxLightColor = glow->color;
}

engine::Color MobileGamePadButton::LightColor(engine::Color maxColor, float intensity) {
    Hsv hsv = ToHsv(maxColor);
    hsv.v = hsv.v - 0.6f + 0.6f * intensity;
    // A value below 0 reads as black.
    const engine::Color rgb = FromHsv(hsv);
    return {std::max(rgb.r, 0.f), std::max(rgb.g, 0.f), std::max(rgb.b, 0.f), 1};
}

void MobileGamePadButton::CalculateLightColor() {
    if (engine::UiImage* glow = lightCircle.Get()) glow->color = LightColor(maxLightColor, LightIntensity);
}

void MobileGamePadButton::Show(const std::optional<engine::Sprite>& face) {
    // A face the scene left unset keeps the image as it is.
    if (engine::UiImage* image = buttonImage.Get(); image && face) image->SetSprite(&*face);
}
