/*
 * Fades one scene's overlay through Tempo and can schedule a scene load behind the fade-out. Start
 * adds the overlay, clear at first, and a fade asked for before that does nothing, its scene load
 * included. Both fades set the starting colour directly and leave the alpha to a tween, and
 * IsFading reads that same alpha, so no separate fading state is kept.
 */
#include "effects/faders/screen_fader.h"

#include "effects/faders/fader_overlay.h"
#include "engine/core/engine.h"
#include "engine/render/texture.h"
#include "toolkit/base/scene_singleton.h"
#include "toolkit/tempo/tempo.h"

namespace {

const bool kMembers = KestradToolbox::RegisterMembers<ScreenFader>();

// The alpha a fade-out starts from: above 0, so that the screen counts as fading at once.
constexpr float kFadeOutStart = 0.0000001f;

}  // namespace

void ScreenFader::DeclareMembers(KestradToolbox::Members<ScreenFader>& m) {
    // FadeOut reaches LoadNextLevel through this name, so the string and the single string
    // argument must match its call.
    m.Method("LoadNextLevel", &ScreenFader::LoadNextLevel)
        .Field("fadeInColor", &ScreenFader::fadeInColor)
        .Field("fadeInOffset", &ScreenFader::fadeInOffset)
        .Field("fadeInDelay", &ScreenFader::fadeInDelay)
        .Field("fadeOutColor", &ScreenFader::fadeOutColor)
        .Field("fadeOutOffset", &ScreenFader::fadeOutOffset)
        .Field("fadeOutDelay", &ScreenFader::fadeOutDelay)
        .Property("IsFading", &ScreenFader::IsFading);
}

ScreenFader* ScreenFader::Instance() {
    return KestradToolbox::SceneSingleton<ScreenFader>::Find();
}

void ScreenFader::Start() {
    guiTexture = fader_overlay::Add(GetObject(), texture.Get());
    guiTexture->color = engine::Color::Clear();
}

bool ScreenFader::IsFading() const {
    // Stays true while a finished fade-out holds the screen dark, and during the offset before a
    // fade-in starts to clear.
    return guiTexture && guiTexture->color.a > 0;
}

void ScreenFader::FadeIn(std::optional<float> forceDelay) {
    if (!guiTexture) return;
    guiTexture->color = fadeInColor;
    // A forced delay also drops the offset: with fadeInOffset 2, FadeIn(0.5) is clear after 0.5
    // seconds.
    KestradToolbox::Tempo::Instance().Value(guiTexture, "color.a", 0.f, forceDelay.value_or(fadeInDelay), {},
                                            forceDelay ? 0.f : fadeInOffset);
}

void ScreenFader::FadeOut(const std::optional<std::string>& nextScene, std::optional<float> forceDelay) {
    if (!guiTexture) return;
    guiTexture->color = {fadeOutColor.r, fadeOutColor.g, fadeOutColor.b, kFadeOutStart};
    // With fadeOutOffset 0.5, a fadeOutDelay of 1 loads the scene after 1.5 seconds and a forced
    // delay of 0.2 after 0.7. Without a scene name, or with an empty one, the screen just darkens.
    const float length = forceDelay.value_or(fadeOutDelay);
    auto& tempo = KestradToolbox::Tempo::Instance();
    tempo.Value(guiTexture, "color.a", 1.f, length);
    // The offset holds the dark screen before the load, forced delay or not.
    if (nextScene && !nextScene->empty())
        tempo.Method(*this, "LoadNextLevel", length + fadeOutOffset, {KestradToolbox::Value(*nextScene)});
}

void ScreenFader::LoadNextLevel(const std::string& nextScene) {
    engine::Engine::Current().LoadScene(nextScene);
}
