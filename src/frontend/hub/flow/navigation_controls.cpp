/*
 * Passes taps and key presses on the back control and the arrows to ChickenUIManager. The controls
 * keep no state beyond which way an arrow points; the overlay is looked up at each use, and
 * without one the input is dropped.
 */
#include "frontend/hub/flow/navigation_controls.h"

#include "frontend/hub/flow/chicken_ui_manager.h"
#include "gameplay/input/actions.h"
#include "gameplay/input/game_scene_actions.h"
#include "gameplay/input/menu_actions.h"
#include "gameplay/loader/loader.h"

namespace QUOR::Menus::ChallengeMode {

void BackButton::DeclareMembers(KestradToolbox::Members<BackButton>&) {}

void BackButton::OnPointerClick(const engine::PointerEvent&) {
    if (ChickenUIManager* overlay = ChickenUIManager::Instance()) overlay->Back();
}

void BackButton::Update() {
    if (Loader::Instance().IsInTransition()) return;
    if (Actions::GameScene().Cancel.WasPressed())
        if (ChickenUIManager* overlay = ChickenUIManager::Instance()) overlay->Back();
}

void NavigationArrow::DeclareMembers(KestradToolbox::Members<NavigationArrow>& m) {
    m.Field("next", &NavigationArrow::next);
}

void NavigationArrow::OnPointerClick(const engine::PointerEvent&) {
    ChickenUIManager* overlay = ChickenUIManager::Instance();
    if (!overlay) return;
    if (next)
        overlay->Next();
    else
        overlay->Previous();
}

void NavigationArrow::Update() {
    if (Loader::Instance().IsInTransition()) return;
    ChickenUIManager* overlay = ChickenUIManager::Instance();
    if (!overlay) return;
    // Each arrow answers one direction only, so with both shown a select-right press reaches
    // Next() once: the left arrow, with `next` false, tests only select-left.
    if (next && Actions::Menu().SelectRightWasPressed())
        overlay->Next();
    else if (!next && Actions::Menu().SelectLeftWasPressed())
        overlay->Previous();
}

}  // namespace QUOR::Menus::ChallengeMode
