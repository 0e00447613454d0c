/*
 * Fades in two logos one after the other and then loads the first real scene. Start schedules
 * StartAnimation, which starts both fades and schedules LoadNextScene, so the sequence runs on
 * Tempo's timers and not in Update. A button press or a click acts on the steps still pending.
 * Every way forward checks the loader's transition first, so a scene change under way is not
 * started twice.
 */
#include "frontend/hub/start/splash_screen.h"

#include <memory>

#include "data/state/data_manager.h"
#include "engine/core/object.h"
#include "engine/input/input_action.h"
#include "engine/ui/ui_image.h"
#include "gameplay/input/actions.h"
#include "gameplay/input/menu_actions.h"
#include "gameplay/loader/fade_color_effect.h"
#include "gameplay/loader/loader.h"
#include "toolkit/base/components_helper.h"
#include "toolkit/tempo/tempo.h"

namespace QUOR::Menus::ChallengeMode {

namespace {
// ImageColor is registered only if the first registration returns true.
const bool kMembers =
    KestradToolbox::RegisterMembers<SplashScreen>() && KestradToolbox::RegisterMembers<ImageColor>();

constexpr const char* kDesktopLevelSelect = "LevelSelect";
constexpr const char* kDesktopSynchro = "Synchro";
}  // namespace

void SplashScreen::DeclareMembers(KestradToolbox::Members<SplashScreen>& m) {
    // Tempo is given the two methods by name, so these strings must match the ones used in Start
    // and StartAnimation.
    m.Field("brindlowLogo", &SplashScreen::brindlowLogo)
        .Child("Logo Brindlow")
        .Field("quennetLogo", &SplashScreen::quennetLogo)
        .Child("Logo Quennet")
        .Method("StartAnimation", &SplashScreen::StartAnimation)
        .Method("LoadNextScene", &SplashScreen::LoadNextScene);
}

void SplashScreen::Awake() {
    Wire(*this);
}

void SplashScreen::Start() {
    // The first use of the global state: the whole start-up (saves, preferences, catalogue) runs here.
    (void)DataManager::Instance().Save().Current;
    KestradToolbox::Tempo::Instance().Method(this, "StartAnimation", AnimationDelay);
    // Logos start fully transparent, so they stay unseen until their fade begins.
    for (const auto* logo : {&brindlowLogo, &quennetLogo})
        if (*logo) (*logo)->color = engine::Color(1, 1, 1, 0);
    // The cursor stays: on a computer the mouse plays the part of the finger.
}

void SplashScreen::Update() {
    if (Loader::Instance().IsInTransition()) return;
    MenuActions& menu = Actions::Menu();
    if (menu.Validate.WasPressed() || menu.Cancel.WasPressed() || menu.Start.WasPressed()) RunPendingSteps();
}

void SplashScreen::OnPointerClick(const engine::PointerEvent&) {
    RunPendingSteps();
}

void SplashScreen::RunPendingSteps() {
    if (Loader::Instance().IsInTransition()) return;
    // This reaches calls scheduled for this component: StartAnimation at first, LoadNextScene
    // later. The fades are scheduled on the ImageColor components instead.
    KestradToolbox::Tempo::Instance().CancelAllFor(this, true, true);
}

void SplashScreen::StartAnimation() {
    auto& tempo = KestradToolbox::Tempo::Instance();
    const engine::Color opaque(1, 1, 1, 1);
    const auto fade = [&](const engine::Ref<engine::UiImage>& logo, float delay) {
        if (!logo) return;
        // The fade needs a component with a registered "color" property, so an ImageColor is added
        // to the logo if it has none.
        auto* color = logo->GetComponent<ImageColor>();
        if (!color) color = &logo->GetObject().AddComponent<ImageColor>();
        tempo.Value(color, "color", opaque, FadeSeconds, {}, delay);
    };
    fade(brindlowLogo, 0);
    fade(quennetLogo, PublisherDelay);
    // The delay counts from the start of the animation, so the time from Start to loading is
    // AnimationDelay + LoadDelay.
    tempo.Method(this, "LoadNextScene", LoadDelay);
}

void SplashScreen::LoadNextScene() {
    Loader& loader = Loader::Instance();
    if (loader.IsInTransition()) return;
    if (DataManager::IsMobileVersion) {
        loader.LoadScene(HubScene, std::make_unique<FadeColorEffect>());
        return;
    }
    const auto& preferences = DataManager::Instance().Save().LocalPreferences;
    // Missing preferences are treated like an unfinished calibration and lead to the Synchro
    // scene.
    loader.LoadScene(preferences && preferences->SyncDone ? kDesktopLevelSelect : kDesktopSynchro,
                     std::make_unique<FadeColorEffect>());
}

// ------------------------------------------------------------------------------------------- ImageColor

void ImageColor::DeclareMembers(KestradToolbox::Members<ImageColor>& m) {
    // Exposes the image's colour under the name that StartAnimation animates.
    m.Property("color", &ImageColor::Color, &ImageColor::SetColor);
}

engine::Color ImageColor::Color() const {
    const auto* image = GetComponent<engine::UiImage>();
    // White stands in when the object has no image; SetColor does nothing in that case.
    return image ? image->color : engine::Color::White();
}

void ImageColor::SetColor(engine::Color color) {
    if (auto* image = GetComponent<engine::UiImage>()) image->color = color;
}

}  // namespace QUOR::Menus::ChallengeMode
