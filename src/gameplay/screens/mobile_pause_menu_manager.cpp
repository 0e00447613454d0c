/*
 * Opens and closes the phone's pause menu and turns taps on its boxes into calls on the level. A
 * press on the layer reaches Pause, which pauses the level and then shows the menu; a click on a
 * box goes through Choose to Continue, Retry or Quit, and these do nothing unless Choosable
 * agrees. The canInteract flag is the lock they share: Pause sets it, Retry and Quit clear it.
 */
#include "gameplay/screens/mobile_pause_menu_manager.h"

#include "data/state/data_manager.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/screens/screen_texts.h"
#include "toolkit/base/components_helper.h"
#include "toolkit/base/scene_singleton.h"
#include "toolkit/script/transition_state.h"

namespace {

const bool kMembers = KestradToolbox::RegisterMembers<MobilePauseMenuManager>();

using QUOR::Levels::LevelManager;

void Haptic() {
    DataManager::Instance().HapticFeedback(true);
}

}  // namespace

void MobilePauseMenuManager::DeclareMembers(KestradToolbox::Members<MobilePauseMenuManager>& m) {
    m.Field("background", &MobilePauseMenuManager::background)
        .Child("Background")
        .Field("layout", &MobilePauseMenuManager::layout)
        .Child("Layout")
        .Property("Show", &MobilePauseMenuManager::Show, &MobilePauseMenuManager::SetShow)
        .Property("CanInteract", &MobilePauseMenuManager::CanInteract,
                  &MobilePauseMenuManager::SetCanInteract)
        .Method("Pause", &MobilePauseMenuManager::Pause)
        .Method("Continue", &MobilePauseMenuManager::Continue)
        .Method("Retry", &MobilePauseMenuManager::Retry)
        .Method("Quit", &MobilePauseMenuManager::Quit);
}

MobilePauseMenuManager* MobilePauseMenuManager::Instance() {
    // With no engine there is no scene to search, so callers get nullptr and have to check for it.
    if (!engine::Engine::Exists()) return nullptr;
    return KestradToolbox::SceneSingleton<MobilePauseMenuManager>::Find();
}

void MobilePauseMenuManager::Awake() {
    Wire(*this);
    // Read here and not in Start, since a box's Start looks its label up in this table.
    glob = ScreenTexts::Read(globJson);
}

void MobilePauseMenuManager::Start() {
    if (engine::Object* heading = GetObject().FindDescendant("Heading"))
        if (auto* text = heading->GetComponent<engine::Text>())
            text->text = ScreenTexts::Upper(glob["title"]);
    SetShow(false);
}

// Only the background is asked, so a menu with no background counts as hidden even while its
// layout is active.
bool MobilePauseMenuManager::Show() const {
    return background && background->ActiveSelf();
}

void MobilePauseMenuManager::SetShow(bool shown) {
    if (background) background->SetActive(shown);
    if (layout) layout->SetActive(shown);
}

bool MobilePauseMenuManager::Choosable() const {
    return !KestradToolbox::TransitionState::InTransition() && canInteract;
}

void MobilePauseMenuManager::Pause() {
    LevelManager* level = LevelManager::Instance();
    if (!level || !level->CanPlay()) return;
    Haptic();
    level->SetPause(true);
    SetShow(true);
    // Lifts the lock that an earlier Retry or Quit left, so the boxes take taps again.
    canInteract = true;
}

void MobilePauseMenuManager::Continue() {
    if (!Choosable()) return;
    Haptic();
    SetShow(false);
    if (LevelManager* level = LevelManager::Instance()) level->SetPause(false);
}

void MobilePauseMenuManager::Retry() {
    if (!Choosable()) return;
    Haptic();
    // Locked before the level is called, so a second tap is dropped by Choosable even if no
    // transition is running yet. Unlike Continue, this doesn't lift the pause itself.
    canInteract = false;
    SetShow(false);
    if (LevelManager* level = LevelManager::Instance()) level->RestartLevel();
}

void MobilePauseMenuManager::Quit() {
    if (!Choosable()) return;
    Haptic();
    canInteract = false;
    SetShow(false);
    if (LevelManager* level = LevelManager::Instance()) level->ExitLevel();
}

// ------------------------------------------------------------------------------------------------ boxes

void MobilePauseBox::Start() {
    if (engine::Object* child = GetObject().FindDescendant("Title"))
        title = child->GetComponent<engine::Text>();
    const MobilePauseMenuManager* menu = MobilePauseMenuManager::Instance();
    // Without a menu in the scene the label keeps the text it already had.
    if (title && menu) title->text = ScreenTexts::Upper(menu->Glob()[Key()]);
    Face(false);
}

// Closing the menu in mid-press could leave the sunk face on; this puts the raised one back for
// the next opening.
void MobilePauseBox::OnDisable() {
    Face(false);
}

void MobilePauseBox::Face(bool pressed) {
    auto* image = GetComponent<engine::UiImage>();
    const std::string& sprite = pressed ? downSprite : upSprite;
    // An empty sprite name leaves the image as it is.
    if (image && !sprite.empty()) image->SetSprite(engine::Sprites::Get(sprite));
}

void MobilePauseBox::OnPointerDown(const engine::PointerEvent&) {
    Face(true);
}

void MobilePauseBox::OnPointerUp(const engine::PointerEvent&) {
    Face(false);
}

void MobilePauseBox::OnPointerClick(const engine::PointerEvent&) {
    if (MobilePauseMenuManager* menu = MobilePauseMenuManager::Instance()) Choose(*menu);
}

void MobilePauseLayer::OnPointerDown(const engine::PointerEvent&) {
    // Acts on the press, not on the click as the boxes do; Pause itself ignores the touch when the
    // level can't be played.
    if (MobilePauseMenuManager* menu = MobilePauseMenuManager::Instance()) menu->Pause();
}
