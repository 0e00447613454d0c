/*
 * Moves the hub between its start screen, its settings screen and the overlay on the map. Each
 * GoTo method first checks that presses are taken, then sets the state to Transition, plays the
 * press feedback and queues timed steps on the sequencer; those steps set the new state or hand
 * over to ChickenUIManager. Awake gathers the camera, its effects and the texts that Start and the
 * steps use later.
 */
#include "frontend/hub/flow/mobile_menu_manager.h"

#include <stdexcept>

#include "data/state/data_manager.h"
#include "data/state/map_path.h"
#include "effects/image/image_effects.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frontend/hub/flow/chicken_ui_manager.h"
#include "frontend/hub/flow/hub_feedback.h"
#include "frontend/hub/flow/hub_image_steps.h"
#include "frontend/hub/map/challenge_map_select_manager.h"
#include "frontend/hub/map/zadd_selecter.h"
#include "frontend/hub/settings/mobile_settings_manager.h"
#include "frontend/hub/start/start_buttons.h"
#include "gameplay/input/actions.h"
#include "gameplay/input/menu_actions.h"
#include "gameplay/loader/loader.h"
#include "toolkit/base/components_helper.h"
#include "toolkit/base/scene_singleton.h"
#include "toolkit/script/kscript_ehanced.h"

namespace QUOR::Menus::ChallengeMode {

using KestradToolbox::KVoid;

namespace {

constexpr float kPressDelay = 0.1f;  // the press shows before the screen changes
constexpr float kCover = 0.5f;       // crop in and hover in
constexpr float kUncover = 0.8f;     // crop out; the hover clears in its first kHoverOut
constexpr float kHoverOut = 0.5f;

engine::Ref<MobileMenuManager>& Cached() {
    static engine::Ref<MobileMenuManager> instance;
    return instance;
}

// The step holds a reference and looks the controller up when it runs, so a script that outlives
// the controller skips the step instead of using a dead pointer.
std::function<void()> On(MobileMenuManager& menu, std::function<void(MobileMenuManager&)> step) {
    return [self = engine::Ref<MobileMenuManager>(menu), step = std::move(step)] {
        if (MobileMenuManager* m = self.Get()) step(*m);
    };
}
std::function<void(float)> OnProgress(MobileMenuManager& menu,
                                      std::function<void(MobileMenuManager&, float)> step) {
    return [self = engine::Ref<MobileMenuManager>(menu), step = std::move(step)](float p) {
        if (MobileMenuManager* m = self.Get()) step(*m, p);
    };
}

HubImageSteps ImageSteps(const MobileMenuManager& menu) {
    return {menu.cropImageEffect, menu.colorHoverImageEffect};
}

bool IsBitmapShadowText(const engine::Text& text) {
    const engine::Shader* shader = text.material ? text.material->GetShader() : nullptr;
    return shader && shader->Name() == MobileMenuManager::TextBitmapShadowShaderName;
}

}  // namespace

void MobileMenuManager::DeclareMembers(KestradToolbox::Members<MobileMenuManager>& m) {
    m.Field("startMenu", &MobileMenuManager::startMenu)
        .Child("StartScreen")
        .Field("background", &MobileMenuManager::background)
        .Child("Background")
        .Field("settingsMenu", &MobileMenuManager::settingsMenu)
        .Child("SettingsScreen")
        .Field("textShadowColor", &MobileMenuManager::textShadowColor);
}

// A cached controller whose object is being destroyed is passed over and the scene is searched
// again. The search result replaces the cache even when it is null, so the next call searches once
// more.
MobileMenuManager* MobileMenuManager::Instance() {
    if (MobileMenuManager* cached = Cached().Get(); cached && !cached->GetObject().IsDestroying())
        return cached;
    if (!engine::Engine::Exists()) return nullptr;
    Cached() = KestradToolbox::SceneSingleton<MobileMenuManager>::Find();
    return Cached().Get();
}

void MobileMenuManager::Awake() {
    Cached() = *this;
    Wire(*this);
    // The loop does not stop at a match: if several camera names contain the level camera's name,
    // the last one is kept.
    for (engine::Camera* camera : engine::Camera::All())
        if (camera->GetObject().name.find(Loader::LevelCameraName) != std::string::npos)
            zidezorCamera = camera;
    if (engine::Camera* camera = zidezorCamera.Get()) {
        cropImageEffect = camera->GetComponent<CropImageEffect>();
        colorHoverImageEffect = camera->GetComponent<ColorHoverImageEffect>();
    }
    // The texts below are matched by this shader's name, so without this check a renamed shader
    // would leave the list empty with no error.
    if (!engine::Shaders::Find(TextBitmapShadowShaderName))
        throw std::runtime_error(
            "Error while getting bitmap text shadow shader. Maybe the name has changed.");
    bitmapShadowTexts.clear();
    for (engine::Text* text : GetObject().GetComponentsInChildren<engine::Text>(true))
        if (IsBitmapShadowText(*text)) bitmapShadowTexts.emplace_back(text);
}

void MobileMenuManager::Start() {
    for (const auto& text : bitmapShadowTexts)
        if (engine::Text* t = text.Get(); t && t->material)
            t->material->SetColor("_ShadowColor", textShadowColor);
    SetShowBackground(false);
    SetShowStartMenu(false);
    SetShowSettingsMenu(false);
    // Holds until ShowUI() or SetCurrentState() changes it; the GoTo methods return at once until
    // then.
    currentState_ = State::Transition;
}

void MobileMenuManager::Update() {
    if (Loader::Instance().IsInTransition()) return;
    if (currentState_ == State::StartScreen && Actions::Menu().Cancel.WasPressed())
        engine::Engine::Current().Quit();
}

void MobileMenuManager::OnDestroy() {
    // Clears the cache only if it still points here, so a newer controller that has already
    // registered in Awake keeps its place.
    if (Cached().Get() == this) Cached() = nullptr;
}

void MobileMenuManager::SetShowBackground(bool shown) {
    if (engine::RectTransform* rect = background.Get()) rect->GetObject().SetActive(shown);
}

void MobileMenuManager::SetShowStartMenu(bool shown) {
    if (MobileStartMenuManager* menu = startMenu.Get()) menu->GetObject().SetActive(shown);
}

void MobileMenuManager::SetShowSettingsMenu(bool shown) {
    if (MobileSettingsManager* menu = settingsMenu.Get()) menu->GetObject().SetActive(shown);
}

// Leaves the backdrop and the settings screen as they are; a caller that needs the backdrop shown
// has to do it itself.
void MobileMenuManager::ShowUI() {
    SetShowStartMenu(true);
    currentState_ = State::StartScreen;
}

void MobileMenuManager::GoToSettings() {
    if (!CanInteract()) return;
    // Set before the wait, so a second press within the 0.1 s fails CanInteract() and cannot queue
    // another script.
    currentState_ = State::Transition;
    HubFeedback::Press(HubFeedback::Validate);
    KVoid::New().StartScriptAtElapsedTime().Wait(kPressDelay).NextMethod(On(*this, [](MobileMenuManager& m) {
        m.currentState_ = State::Settings;
        m.SetShowStartMenu(false);
        m.SetShowSettingsMenu(true);
        if (MobileSettingsManager* settings = m.settingsMenu.Get()) settings->ShowMainSettings();
    }));
}

void MobileMenuManager::GoToStartScreen() {
    if (!CanInteract()) return;
    currentState_ = State::Transition;
    HubFeedback::Press(HubFeedback::Validate);
    // The state becomes StartScreen only after the wait, so until then Cancel cannot quit the game
    // in Update().
    KVoid::New().StartScriptAtElapsedTime().Wait(kPressDelay).NextMethod(On(*this, [](MobileMenuManager& m) {
        m.currentState_ = State::StartScreen;
        m.SetShowStartMenu(true);
        m.SetShowSettingsMenu(false);
    }));
}

void MobileMenuManager::GoToChickenUI() {
    if (!CanInteract()) return;
    // Checked before any state changes, so an unsupported path throws with the controller still
    // taking presses. This copy also picks the branch below, whatever happens to CurrentMapPath
    // while the script runs.
    const MapPath path = DataManager::Instance().CurrentMapPath;
    if (path != MapPath::Classic && path != MapPath::WeeklyFreeSongs)
        throw std::logic_error("Not implemented: map path " + std::to_string(static_cast<int>(path)));
    ChickenUIManager* overlay = ChickenUIManager::Instance();
    currentState_ = State::Transition;
    if (overlay) overlay->SetCurrentState(ChickenUIManager::State::Transition);
    HubFeedback::Press(HubFeedback::Validate);

    // Common to both paths: the start screen goes at 0.1 s and the cover closes from 0.1 to 0.6 s.
    // The backdrop stays until then, so its removal is hidden.
    KVoid& cover = KVoid::New()
                       .StartScriptAtElapsedTime()
                       .Wait(kPressDelay)
                       .NextMethod(On(*this,
                                      [](MobileMenuManager& m) {
                                          m.SetShowStartMenu(false);
                                          ImageSteps(m).Effects(true);
                                      }))
                       .UpdateMethod(kCover, OnProgress(*this, [](MobileMenuManager& m, float p) {
                                         ImageSteps(m).CropIn(0, 0.3f, p);
                                         ImageSteps(m).HoverIn(p);
                                     }));

    // Classic adds 0.8 s of uncovering, so the overlay's ShowUI() comes about 1.4 s after the
    // press.
    if (path == MapPath::Classic) {
        cover
            .NextMethod(On(*this,
                           [](MobileMenuManager& m) {
                               m.SetShowBackground(false);
                               if (ChickenUIManager* o = ChickenUIManager::Instance())
                                   o->SetShowWorldPreview(true);
                           }))
            .UpdateMethod(kUncover,
                          OnProgress(*this,
                                     [](MobileMenuManager& m, float p) {
                                         ImageSteps(m).CropOut(0.5f, 0, p);
                                         // The hover runs on a shorter clock than the crop. At p =
                                         // 0.5, 0.4 s have passed and the hover is at 0.8; from p
                                         // = 0.625 it is held at 1 while the crop goes on.
                                         ImageSteps(m).HoverOut(std::min(1.f, p * kUncover / kHoverOut));
                                     }))
            .NextMethod(On(*this, [](MobileMenuManager& m) {
                ImageSteps(m).Effects(false);
                if (ChickenUIManager* o = ChickenUIManager::Instance()) o->ShowUI();
            }));
        return;
    }
    // The weekly path opens straight on its first point.
    cover.NextMethod(On(*this, [](MobileMenuManager& m) {
        if (ChallengeMapSelectManager* map = ChallengeMapSelectManager::Instance())
            map->GoToChallengeImmediate(0);
        if (ZaddSelecter* marker = ZaddSelecter::Instance()) marker->TurnUp();
        m.SetShowBackground(false);
    }));
    // ShowMapAnimation() is called now, while the script is being built; only what it returns
    // waits for the cover. The image effects are still on when it takes over. Without an overlay
    // the script ends with the step above.
    if (overlay) cover.Next(overlay->ShowMapAnimation());
}

}  // namespace QUOR::Menus::ChallengeMode
