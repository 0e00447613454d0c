/*
 * Switches the settings screen between its main menu and the calibration, and saves when the
 * player leaves the main menu. No variable records which menu is open: the manager asks each menu
 * whether its object is active, and Back() picks its action from the answers. Cancel and the save
 * button both end in Back(), so they take the same path. The two text tables are read in Awake and
 * kept in the manager, where the boxes look them up when they write their texts.
 */
#include "frontend/hub/settings/mobile_settings_manager.h"

#include <exception>

#include "data/saves/save_errors.h"
#include "data/state/data_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/input/input_action.h"
#include "frontend/hub/flow/hub_feedback.h"
#include "frontend/hub/flow/mobile_menu_manager.h"
#include "frontend/hub/settings/mobile_sync_menu_manager.h"
#include "frontend/hub/settings/settings_boxes.h"
#include "gameplay/input/actions.h"
#include "gameplay/input/menu_actions.h"
#include "gameplay/screens/screen_texts.h"
#include "toolkit/base/components_helper.h"
#include "toolkit/base/scene_singleton.h"
#include "toolkit/script/transition_state.h"

namespace QUOR::Menus::ChallengeMode {

namespace {

// Evaluated during static initialisation, for the sake of the two calls; && skips the second
// registration if the first returns false.
const bool kMembers = KestradToolbox::RegisterMembers<MobileSettingsManager>() &&
                      KestradToolbox::RegisterMembers<MobileMainSettingsMenuManager>();

// Waits for one save; a failed write is the save library's to report, and the screen goes on.
template <typename Task>
void WaitForSave(const char* what, Task task) {
    try {
        // Blocks the caller until the write has ended. Catching here lets the code after the call
        // go on; an exception not derived from std::exception still passes through.
        task.Wait();
    } catch (const std::exception&) {
        engine::Log::Error("The {} could not be written: {}", what,
                           Kestrad::Saves::DescribeError(std::current_exception()));
    }
}

}  // namespace

// ---------------------------------------------------------------------------------- MobileSettingsManager

void MobileSettingsManager::DeclareMembers(KestradToolbox::Members<MobileSettingsManager>& m) {
    m.Field("syncMenu", &MobileSettingsManager::syncMenu)
        .Child("Sync Menu")
        .Field("mainSettingsMenu", &MobileSettingsManager::mainSettingsMenu)
        .Child("Main Settings Menu")
        .Method("ShowMainSettings", &MobileSettingsManager::ShowMainSettings)
        .Method("ShowSyncMenu", &MobileSettingsManager::ShowSyncMenu)
        .Method("Back", &MobileSettingsManager::Back);
}

MobileSettingsManager* MobileSettingsManager::Instance() {
    // Without an engine there is no scene to search, so callers must be ready for nullptr, as the
    // two buttons below are.
    if (!engine::Engine::Exists()) return nullptr;
    return KestradToolbox::SceneSingleton<MobileSettingsManager>::Find();
}

void MobileSettingsManager::Awake() {
    Wire(*this);
    optionsTable_ = ScreenTexts::Read(optionsGlob);
    vibrationsTable_ = ScreenTexts::Read(vibrationsGlob);
    // Both menus start hidden, so Back() does nothing until one of them is shown.
    if (mainSettingsMenu) mainSettingsMenu->SetShow(false);
    if (syncMenu) syncMenu->SetShow(false);
}

void MobileSettingsManager::Update() {
    // Cancel is not looked at while a transition runs, so Back() cannot begin another change of
    // screen in the middle of one.
    if (KestradToolbox::TransitionState::InTransition()) return;
    if (Actions::Menu().Cancel.WasPressed()) Back();
}

void MobileSettingsManager::ShowMainSettings() {
    if (mainSettingsMenu) {
        mainSettingsMenu->SetShow(true);
        // Also needed on the way back from the calibration, where the offset shown by the link box
        // may have changed.
        mainSettingsMenu->UpdateAllBoxViews();
    }
    // The test matters because StopSyncLoop also fades the hub music back in, which belongs to
    // leaving the calibration and not to opening the settings.
    if (syncMenu && syncMenu->Show()) {
        syncMenu->SetShow(false);
        syncMenu->StopSyncLoop();
    }
}

void MobileSettingsManager::ShowSyncMenu() {
    if (mainSettingsMenu) mainSettingsMenu->SetShow(false);
    // A second call while the calibration is shown ends here; otherwise StartSyncLoop would queue
    // another start of the loop.
    if (!syncMenu || syncMenu->Show()) return;
    syncMenu->SetShow(true);
    syncMenu->StartSyncLoop();
}

void MobileSettingsManager::Back() {
    if (mainSettingsMenu && mainSettingsMenu->Show()) {
        auto& save = DataManager::Instance().Save();
        // The saves are waited for one after the other. A reported failure of the first does not
        // keep the second from being tried, nor the player from leaving.
        WaitForSave("device preferences", save.SaveLocalPreferences());
        WaitForSave("automatic save", save.SaveAuto());
        if (MobileMenuManager* menu = MobileMenuManager::Instance()) menu->GoToStartScreen();
        return;
    }
    if (syncMenu && syncMenu->Show()) {
        ShowMainSettings();
        HubFeedback::Press(HubFeedback::Validate);
    }
}

// -------------------------------------------------------------------------- MobileMainSettingsMenuManager

void MobileMainSettingsMenuManager::DeclareMembers(
    KestradToolbox::Members<MobileMainSettingsMenuManager>& m) {
    m.Field("languageBox", &MobileMainSettingsMenuManager::languageBox)
        .Child("Language Box")
        .Field("vibrationsBox", &MobileMainSettingsMenuManager::vibrationsBox)
        .Child("Vibrations Box")
        .Field("syncLinkBox", &MobileMainSettingsMenuManager::syncLinkBox)
        .Child("Sync Link Box")
        .Property("Show", &MobileMainSettingsMenuManager::Show, &MobileMainSettingsMenuManager::SetShow)
        .Method("UpdateAllBoxViews", &MobileMainSettingsMenuManager::UpdateAllBoxViews);
}

MobileMainSettingsMenuManager* MobileMainSettingsMenuManager::Instance() {
    if (!engine::Engine::Exists()) return nullptr;
    return KestradToolbox::SceneSingleton<MobileMainSettingsMenuManager>::Find();
}

void MobileMainSettingsMenuManager::Awake() {
    Wire(*this);
}

bool MobileMainSettingsMenuManager::Show() const {
    return GetObject().ActiveSelf();
}

void MobileMainSettingsMenuManager::SetShow(bool shown) {
    GetObject().SetActive(shown);
}

void MobileMainSettingsMenuManager::UpdateAllBoxViews() {
    if (languageBox) languageBox->UpdateView();
    if (vibrationsBox) vibrationsBox->UpdateView();
    if (syncLinkBox) syncLinkBox->UpdateView();
}

// ------------------------------------------------------------------------------------------------ buttons

void MobileSaveSettingsButton::OnPointerClick(const engine::PointerEvent&) {
    if (MobileSettingsManager* settings = MobileSettingsManager::Instance()) settings->Back();
}

void MobileSettingsButton::OnPointerClick(const engine::PointerEvent&) {
    if (MobileMenuManager* menu = MobileMenuManager::Instance()) menu->GoToSettings();
}

}  // namespace QUOR::Menus::ChallengeMode
