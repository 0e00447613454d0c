/*
 * Runs the cinematic pause menu: it opens on the pause action or on lost focus, moves the
 * selection, and then resumes, passes the cinematic or returns to a menu scene. SetShow is the
 * single switch between paused and running; it changes the menu's objects, the dialogue box, the
 * time scale, the hero's control and the sounds together. Whether the menu is open is read back
 * from the background object rather than stored. While it is open the time scale is 0, so its own
 * timing uses unscaled time.
 */
#include "toolkit/story/cinematic/kinematic_pause_screen.h"

#include <cmath>

#include "data/state/data_manager.h"
#include "engine/audio/sound_mixer.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "gameplay/input/actions.h"
#include "gameplay/input/game_scene_actions.h"
#include "gameplay/input/menu_actions.h"
#include "gameplay/loader/fade_color_effect.h"
#include "gameplay/loader/level_loader.h"
#include "gameplay/loader/loader.h"
#include "gameplay/screens/screen_texts.h"
#include "toolkit/base/components_helper.h"
#include "toolkit/base/sprite_renderer_members.h"
#include "toolkit/script/script_mixer.h"
#include "toolkit/script/transition_state.h"
#include "toolkit/story/cinematic/cinematic_manager_base.h"
#include "toolkit/story/hero/playable_zadd.h"
#include "toolkit/story/text/dialog_box.h"
#include "toolkit/tempo/tempo.h"

namespace {

// The constant exists for its initializer, which registers the members during static
// initialization.
const bool kMembers = KestradToolbox::RegisterMembers<KinematicPauseScreen>();

// An unset or destroyed reference is skipped, so a menu lacking some part still opens and closes.
void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}

template <typename C>
void SetActive(const engine::Ref<C>& component, bool active) {
    if (C* c = component.Get()) c->GetObject().SetActive(active);
}

}  // namespace

// Ties each field to the child object it is taken from; the child names are those
// KinematicPauseScene::Add creates.
void KinematicPauseScreen::DeclareMembers(KestradToolbox::Members<KinematicPauseScreen>& m) {
    m.Name("KinematicPauseScreen")
        .Field("title", &KinematicPauseScreen::title)
        .Child("Title")
        .Field("background", &KinematicPauseScreen::background)
        .Child("Background")
        .Field("textContinue", &KinematicPauseScreen::textContinue)
        .Child("Continue")
        .Field("textPass", &KinematicPauseScreen::textPass)
        .Child("Pass")
        .Field("textMainMenu", &KinematicPauseScreen::textMainMenu)
        .Child("Main menu")
        .Field("selecter", &KinematicPauseScreen::selecter)
        .Child("Selecter")
        .Field("SelectedItem", &KinematicPauseScreen::SelectedItem)
        .Field("showDelay", &KinematicPauseScreen::showDelay)
        .Field("selecterAnimationTime", &KinematicPauseScreen::selecterAnimationTime)
        .Property("Show", &KinematicPauseScreen::Show, &KinematicPauseScreen::SetShow)
        .Method("Instance_FocusLost", &KinematicPauseScreen::Instance_FocusLost);
}

void KinematicPauseScreen::Start() {
    // Must come first: the text references used below are filled in here.
    Wire(*this);
    glob = ScreenTexts::Read(globJson);
    textContinue->text = ScreenTexts::Upper(glob["continue"]);
    textPass->text = ScreenTexts::Upper(glob["pass"]);
    textMainMenu->text = ScreenTexts::Upper(glob["mainmenu"]);

    if (!ShowMainMenuChoice()) {
        // Two entries: they close up around the middle, and the third goes out of view.
        for (engine::TextMesh* entry : {textContinue.Get(), textPass.Get()}) {
            // Continue moves from y 2 to 1 and Pass from 0 to -1, so they keep their spacing of 2
            // and stay centred on 0.
            const engine::Vec3 p = entry->GetTransform().LocalPosition();
            entry->GetTransform().SetLocalPosition({p.x, p.y - 1, 0});
        }
        textMainMenu->GetTransform().SetLocalPosition({textPass->GetTransform().LocalPosition().x, 10, 0});
    }
    // Also sets the time scale to 1 and resumes the sounds. No pause has been recorded yet, so the
    // hero's control is left as it is.
    SetShow(false);
}

// The background stands for the whole menu. Without one the menu always reads as closed.
bool KinematicPauseScreen::Show() const {
    const engine::Object* panel = background.Get();
    return panel && panel->ActiveSelf();
}

// Call with true only while the menu is closed: a second opening would record the hero as already
// stopped, and closing would then leave him so. Both callers that open it test Show first.
void KinematicPauseScreen::SetShow(bool value) {
    SetActive(background, value);
    SetActive(textContinue, value);
    SetActive(textPass, value);
    SetActive(textMainMenu, value);
    SetActive(selecter, value);
    SetActive(title, value);

    if (DialogBox* box = DialogBox::Instance()) box->SetPause(value);
    // Closing sets the scale to 1, whatever it was before the pause.
    engine::Engine::Current().time.timeScale = value ? 0.f : 1.f;
    if (PlayableZadd* hero = PlayableZadd::Instance()) {
        if (value) {
            // Remembered so that closing restores the earlier state: a hero the cinematic was
            // holding still does not become playable through a pause.
            canPlayBeforePause = hero->CanPlay();
            hero->SetCanPlay(false);
        } else if (canPlayBeforePause) {
            hero->SetCanPlay(*canPlayBeforePause);
        }
    }
    // Get rather than For: having no mixer is no reason for a warning here.
    engine::SoundMixer* mixer = KestradToolbox::ScriptMixer::Get();
    if (value) {
        if (mixer) mixer->PauseAllSounds();
        // Each opening starts on Continue, whatever was selected last time.
        SelectedItem = MenuItem::Continue;
    } else if (mixer) {
        mixer->ResumeAllSounds();
    }
}

// False only when a current save exists and has a story outro to play; with no save the entry is
// offered.
bool KinematicPauseScreen::ShowMainMenuChoice() {
    const auto& save = DataManager::Instance().Save().Current;
    return !save || !save->StoryOutroToPlay;
}

void KinematicPauseScreen::Instance_FocusLost() {
    // Losing focus during a transition, or with the menu already open, changes nothing.
    if (!KestradToolbox::TransitionState::InTransition() && !Show()) SetShow(true);
}

void KinematicPauseScreen::Update() {
    const float unscaled = engine::Engine::Current().time.unscaledDeltaTime;
    // Time since opening, in real seconds, since scaled time stands still during the pause. It
    // returns to 0 while the menu is closed.
    showDelay = Show() ? showDelay + unscaled : 0.f;

    // A transition blocks both opening and choosing, so a choice that has begun to load a scene
    // cannot be made twice.
    if (!KestradToolbox::TransitionState::InTransition()) {
        if (!Show()) {
            // Opening and closing are separate branches, so the press that opens the menu cannot
            // also close it in the same frame.
            if (Actions::GameScene().CinematicPause.WasPressed()) SetShow(true);
        } else {
            Navigate();
            MenuActions& menu = Actions::Menu();
            // Navigation has already run, so a move and a validation in one frame act on the newly
            // selected entry. Validation wins over a cancel pressed with it, and closing also
            // waits until the menu has been open longer than CloseDelay.
            if (menu.Validate.WasPressed())
                Validate();
            else if ((menu.Cancel.WasPressed() || Actions::GameScene().CinematicPause.WasPressed()) &&
                     showDelay > CloseDelay)
                SetShow(false);
        }
    }
    // Runs during transitions and while closed too, so colours and marker are up to date when the
    // menu appears.
    ShowSelection(unscaled);
}

// The selection stops at both ends instead of wrapping: Up on Continue and Down on the last entry
// do nothing. Main menu is reached only when it is offered.
void KinematicPauseScreen::Navigate() {
    MenuActions& menu = Actions::Menu();
    if (menu.SelectUpWasPressed()) {
        if (SelectedItem == MenuItem::MainMenu)
            SelectedItem = MenuItem::Pass;
        else if (SelectedItem == MenuItem::Pass)
            SelectedItem = MenuItem::Continue;
    } else if (menu.SelectDownWasPressed()) {
        if (SelectedItem == MenuItem::Continue)
            SelectedItem = MenuItem::Pass;
        else if (SelectedItem == MenuItem::Pass && ShowMainMenuChoice())
            SelectedItem = MenuItem::MainMenu;
    }
}

// Used by the choices that leave the scene. The menu stays open and the time scale stays 0, so the
// tempo is switched to unscaled time for what follows.
void KinematicPauseScreen::StopTheScene() {
    KestradToolbox::Tempo& tempo = KestradToolbox::Tempo::Instance();
    tempo.CancelEverything(false, false);
    tempo.useUnscaledTime = true;
}

// Only Continue closes the menu; the other two leave it showing, and the scene paused, while the
// next scene is loaded.
void KinematicPauseScreen::Validate() {
    switch (SelectedItem) {
        case MenuItem::Continue:
            SetShow(false);
            break;
        case MenuItem::Pass: {
            StopTheScene();
            // The scene's manager decides how the scene ends; without one, passing throws
            // std::logic_error.
            const CinematicManagerBase* manager = CinematicManagerBase::Instance();
            if (!manager) throw std::logic_error("Passing a cinematic needs the scene's cinematic manager");
            LevelLoader::Instance().GoToNextSceneKinematic(manager->TransitionAtEndWhenPass());
            break;
        }
        case MenuItem::MainMenu:
            StopTheScene();
            // When there is no scene name for the menu to use, the hub scene is loaded instead.
            Loader::Instance().LoadScene(LevelLoader::GetSceneMenuName(DataManager::Instance().MenuToUse)
                                             .value_or(LevelLoader::HubSceneName),
                                         std::make_unique<FadeColorEffect>());
            break;
    }
}

// The result may be nullptr, when the text is unset or destroyed, so callers test it.
engine::TextMesh* KinematicPauseScreen::TextOf(MenuItem item) const {
    switch (item) {
        case MenuItem::Continue:
            return textContinue.Get();
        case MenuItem::Pass:
            return textPass.Get();
        case MenuItem::MainMenu:
            return textMainMenu.Get();
    }
    return nullptr;
}

void KinematicPauseScreen::ShowSelection(float unscaledDelta) {
    for (MenuItem item : {MenuItem::Continue, MenuItem::Pass, MenuItem::MainMenu})
        if (engine::TextMesh* entry = TextOf(item))
            entry->color = item == SelectedItem ? SelectedColor : NotSelectedColor;

    engine::SpriteRenderer* marker = selecter.Get();
    if (!marker) return;
    // World positions are used, so the marker follows its entry even after Start has moved it.
    if (const engine::TextMesh* entry = TextOf(SelectedItem))
        marker->GetTransform().SetPosition(entry->GetTransform().Position() + SelecterOffset);
    // Without frames the loop below would be 0 long and fmod would have no valid result.
    if (selecterSprites.empty()) return;
    const float loop = static_cast<float>(selecterSprites.size()) * SelecterFrameTime;
    // Wrapping keeps the time within one loop, so it stays small however long the menu runs.
    selecterAnimationTime = std::fmod(selecterAnimationTime + unscaledDelta, loop);
    // With four frames, 2.5 frame times gives index 2. The upper bound catches a division that
    // rounds up to the list's size.
    const size_t frame =
        std::min(static_cast<size_t>(selecterAnimationTime / SelecterFrameTime), selecterSprites.size() - 1);
    marker->sprite = selecterSprites[frame];
}
