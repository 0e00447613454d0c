/*
 * Fades a full-screen tint by handing the overlay's alpha to Tempo, with a second tween that
 * raises a flag for whoever polls the fade's end. Awake must come first, since it adds the overlay
 * that both fades write to. The one-pixel texture belongs to the component, while the overlay is
 * given a plain pointer to it.
 */
#include "effects/faders/color_fader.h"

#include <array>
#include <cstdint>

#include "effects/faders/fader_overlay.h"
#include "engine/core/engine.h"
#include "engine/render/texture.h"
#include "toolkit/tempo/tempo.h"

namespace {

const bool kMembers = KestradToolbox::RegisterMembers<ColorFader>();

// The overlay multiplies its texture by its tint, so a white pixel shows the tint as it is.
std::unique_ptr<engine::Texture> OnePixel() {
    static constexpr std::array<std::uint8_t, 4> kWhite{255, 255, 255, 255};
    return engine::Texture::FromPixels(1, 1, kWhite, "ColorFader");
}

}  // namespace

void ColorFader::DeclareMembers(KestradToolbox::Members<ColorFader>& m) {
    // The fades pass "FadeInFinished" and "FadeOutFinished" to Tempo as strings, so a rename here
    // has to be made there too.
    m.Field("FadeInFinished", &ColorFader::fadeInFinished)
        .Field("FadeOutFinished", &ColorFader::fadeOutFinished)
        .Field("fadeInColor", &ColorFader::fadeInColor)
        .Field("fadeInOffset", &ColorFader::fadeInOffset)
        .Field("fadeInDelay", &ColorFader::fadeInDelay)
        .Field("fadeOutColor", &ColorFader::fadeOutColor)
        .Field("fadeOutOffset", &ColorFader::fadeOutOffset)
        .Field("fadeOutDelay", &ColorFader::fadeOutDelay)
        .Method("FadeIn", &ColorFader::FadeIn)
        .Method("FadeOut", &ColorFader::FadeOut);
}

ColorFader::ColorFader() : texture(OnePixel()) {}

// The overlay reference and the flags are left out: a copy starts with no overlay and both flags
// false, and gets its overlay from its own Awake.
ColorFader::ColorFader(const ColorFader& other)
    : engine::Component(other),
      fadeInColor(other.fadeInColor),
      fadeInOffset(other.fadeInOffset),
      fadeInDelay(other.fadeInDelay),
      fadeOutColor(other.fadeOutColor),
      fadeOutOffset(other.fadeOutOffset),
      fadeOutDelay(other.fadeOutDelay),
      texture(OnePixel()) {}

ColorFader::~ColorFader() = default;

void ColorFader::Awake() {
    // Only a root object is kept across loads by this call; a fader under a parent is left to that
    // parent's lifetime.
    if (!GetObject().Parent()) engine::Engine::Current().DontDestroyOnLoad(GetObject());
    guiTexture = fader_overlay::Add(GetObject(), texture.get());
    guiTexture->color = engine::Color::Clear();  // nothing shows until a fade is asked for
    fadeInFinished = fadeOutFinished = false;
}

void ColorFader::FadeIn() {
    // Without an overlay no tween starts, so the flag does not change either.
    if (!guiTexture) return;
    guiTexture->color = fadeInColor;
    auto& tempo = KestradToolbox::Tempo::Instance();
    tempo.Value(guiTexture, "color.a", 0.f, fadeInDelay, {}, fadeInOffset);
    tempo.Value(*this, "FadeInFinished", true, fadeInDelay, {}, fadeInOffset);
}

void ColorFader::FadeOut() {
    if (!guiTexture) return;
    // The alpha of fadeOutColor is ignored: the fade runs from 0 to fully opaque.
    guiTexture->color = {fadeOutColor.r, fadeOutColor.g, fadeOutColor.b, 0};
    auto& tempo = KestradToolbox::Tempo::Instance();
    tempo.Value(guiTexture, "color.a", 1.f, fadeOutDelay);
    // With fadeOutDelay 1 and fadeOutOffset 0.5 the screen is dark after 1 second and the flag
    // turns true after 1.5.
    tempo.Value(*this, "FadeOutFinished", true, fadeOutDelay, {}, fadeOutOffset);
}
