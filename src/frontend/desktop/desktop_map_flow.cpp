/*
 * Takes the map through one-way stages: waiting for the overlay to reach its Map state, showing
 * the challenge HUD, then validating once the HUD has hidden itself. LateUpdate moves between the
 * stages using hudShown and validating, while Update handles left and right only during the middle
 * one.
 */
#include "frontend/desktop/desktop_map_flow.h"

#include "engine/core/object.h"
#include "frontend/desktop/challenge_hud.h"
#include "frontend/hub/flow/chicken_ui_manager.h"
#include "frontend/hub/map/challenge_map_select_manager.h"
#include "frontend/hub/map/map_point.h"
#include "frontend/hub/map/zadd_selecter.h"
#include "gameplay/input/actions.h"
#include "gameplay/input/menu_actions.h"
#include "gameplay/loader/loader.h"

namespace QUOR::Menus::ChallengeMode {

namespace {

// Each object carries its own layer, so the whole subtree is walked.
void MoveToLayer(engine::Object& object, int layer) {
    object.layer = layer;
    for (engine::Object* child : object.Children()) MoveToLayer(*child, layer);
}

}  // namespace

void DesktopMapFlow::Update() {
    ChallengeHud* hud = ChallengeHud::Instance();
    ChickenUIManager* overlay = ChickenUIManager::Instance();
    if (!hud || !overlay || validating || !hud->Show() || hud->DifficultySelectorShow()) return;
    if (Loader::Instance().IsInTransition() || overlay->CurrentState() != ChickenUIManager::State::Map)
        return;
    MenuActions& menu = Actions::Menu();
    if (menu.SelectRightWasPressed())
        overlay->Next();
    else if (menu.SelectLeftWasPressed())
        overlay->Previous();
}

// After the scripts of the frame, so that the phone's boxes a script shows are gone before anything draws.
void DesktopMapFlow::LateUpdate() {
    ChallengeHud* hud = ChallengeHud::Instance();
    ChickenUIManager* overlay = ChickenUIManager::Instance();
    if (!hud || !overlay || validating) return;
    if (hud->Show()) {
        HidePhoneBoxes();
        return;
    }
    // hudShown tells a HUD that has closed from one not shown yet; both are inactive at this
    // point.
    if (hudShown) {
        StartValidation();  // the HUD hides itself only when it validates
        return;
    }
    if (overlay->CurrentState() != ChickenUIManager::State::Map || Loader::Instance().IsInTransition())
        return;
    HidePhoneBoxes();
    // Filled before it is shown, so it does not appear with the contents of an earlier selection.
    hud->Refresh();
    hud->SetShow(true);
    hudShown = true;
}

void DesktopMapFlow::HidePhoneBoxes() {
    ChickenUIManager* overlay = ChickenUIManager::Instance();
    if (!overlay) return;
    overlay->SetShowNavigationBox(false);
    overlay->SetShowTitleBox(false);
    overlay->SetShowSongTitle(false);
    overlay->SetShowSongChallengeInfos(false);
    overlay->SetShowDifficultyBox(false);
}

// Nothing here resets validating, so it runs once and both update methods then return early. The
// marker moves with all its descendants, but each path point changes only its own object's layer.
void DesktopMapFlow::StartValidation() {
    validating = true;
    if (ZaddSelecter* marker = ZaddSelecter::Instance()) MoveToLayer(marker->GetObject(), validationLayer);
    if (ChallengeMapSelectManager* map = ChallengeMapSelectManager::Instance())
        for (const auto& point : map->CurrentPathMapPoints())
            if (point) point->GetObject().layer = validationLayer;  // its result badge darkens with the map
}

}  // namespace QUOR::Menus::ChallengeMode
