#include "frontend/hub/start/splash_screen.h"

#include <memory>

#include "data/state/data_manager.h"
#include "engine/core/object.h"
#include "engine/input/input_action.h"
#include "engine/ui/ui_image.h"
#include "frontend/hub/start/ui_image_members.h"
#include "gameplay/input/actions.h"
#include "gameplay/input/menu_actions.h"
#include "gameplay/loader/fade_color_effect.h"
#include "gameplay/loader/loader.h"
#include "toolkit/base/components_helper.h"
#include "toolkit/tempo/tempo.h"

namespace QUOR::Menus::ChallengeMode {

namespace {
const bool kMembers = KestradToolbox::RegisterMembers<SplashScreen>();

constexpr const char* kDesktopLevelSelect = "LevelSelect";
constexpr const char* kDesktopSynchro = "Synchro";
}  // namespace

void SplashScreen::DeclareMembers(KestradToolbox::Members<SplashScreen>& m) {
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
    KestradToolbox::Tempo::Instance().CancelAllFor(this, true, true);
}

void SplashScreen::StartAnimation() {
    auto& tempo = KestradToolbox::Tempo::Instance();
    const engine::Color opaque(1, 1, 1, 1);
    if (brindlowLogo) tempo.Value(brindlowLogo, "color", opaque, FadeSeconds);
    if (quennetLogo) tempo.Value(quennetLogo, "color", opaque, FadeSeconds, {}, PublisherDelay);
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
    loader.LoadScene(preferences && preferences->SyncDone ? kDesktopLevelSelect : kDesktopSynchro,
                     std::make_unique<FadeColorEffect>());
}

}  // namespace QUOR::Menus::ChallengeMode
