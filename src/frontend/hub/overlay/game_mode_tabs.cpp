/*
 * Shows which game mode is selected and turns taps on the tabs into mode requests. A tab knows
 * just its look and its list of click handlers; the manager adds one handler to each tab in Awake
 * and so gives the taps their meaning. A tap first asks ChickenUIManager for the mode and then
 * sets both tabs, while UpdateView sets them from the mode DataManager holds.
 */
#include "frontend/hub/overlay/game_mode_tabs.h"

#include <algorithm>

#include "data/state/data_manager.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "frontend/hub/flow/chicken_ui_manager.h"
#include "toolkit/base/components_helper.h"

namespace QUOR::Menus::ChallengeMode {

namespace {

const bool kTabMembers = KestradToolbox::RegisterMembers<GameModeTab>();
const bool kManagerMembers = KestradToolbox::RegisterMembers<GameModeTabManager>();

}  // namespace

void GameModeTab::DeclareMembers(KestradToolbox::Members<GameModeTab>& m) {
    // Self() binds the transform on the tab's own object, while the top layer is looked up as a
    // child.
    m.Field("rectTransform", &GameModeTab::rectTransform)
        .Self()
        .Field("topLayer", &GameModeTab::topLayer)
        .Child("TopLayer")
        .Method("Select", &GameModeTab::Select)
        .Method("Unselect", &GameModeTab::Unselect);
}

void GameModeTab::Awake() {
    Wire(*this);
}

// Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer
// handler.
int GameModeTab::AddOnClick(std::function<void()> handler) {
    const int id = nextHandlerId_++;
    onClick_.emplace_back(id, std::move(handler));
    return id;
}

void GameModeTab::RemoveOnClick(int id) {
    // An id that is not in the list removes nothing.
    std::erase_if(onClick_, [id](const auto& entry) { return entry.first == id; });
}

void GameModeTab::Select() {
    if (!topLayer) return;
    if (rectTransform) rectTransform->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, SelectedHeight);
    // The veil is made clear through its alpha and stays active; Unselect brings it back by colour
    // alone.
    topLayer->color = engine::Color(0, 0, 0, 0);
}

void GameModeTab::Unselect() {
    if (!topLayer) return;
    if (rectTransform) rectTransform->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, UnselectedHeight);
    topLayer->color = engine::Color(0, 0, 0, 0.5f);
}

void GameModeTab::OnPointerClick(const engine::PointerEvent&) {
    const auto handlers = onClick_;  // a handler may add or remove handlers
    // Empty functions are skipped, since calling one throws. Because the loop runs over the copy,
    // a handler removed by an earlier one still runs for this tap, and one just added waits for
    // the next.
    for (const auto& [id, handler] : handlers)
        if (handler) handler();
}

void GameModeTabManager::DeclareMembers(KestradToolbox::Members<GameModeTabManager>& m) {
    using T = GameModeTabManager;
    m.Field("tabClassic", &T::tabClassic)
        .Child("Tab Classic")
        .Field("tabChallenge", &T::tabChallenge)
        .Child("Tab Challenge")
        .Method("TabClassic_OnClick", &T::TabClassic_OnClick)
        .Method("TabChallenge_OnClick", &T::TabChallenge_OnClick)
        .Method("UpdateView", &T::UpdateView);
}

void GameModeTabManager::Awake() {
    // Wiring has to come first: it fills tabClassic and tabChallenge, and without them no handler
    // would be added below.
    Wire(*this);
    // The tabs keep these handlers, so they capture a Ref that can be tested instead of a bare
    // `this`.
    engine::Ref<GameModeTabManager> self(this);
    if (tabClassic)
        tabClassic->AddOnClick([self] {
            if (self) self->TabClassic_OnClick();
        });
    if (tabChallenge)
        tabChallenge->AddOnClick([self] {
            if (self) self->TabChallenge_OnClick();
        });
}

void GameModeTabManager::TabClassic_OnClick() {
    if (ChickenUIManager* overlay = ChickenUIManager::Instance())
        overlay->SetGameMode(DataManager::GameMode::Arcade, false);
    // The look is set after the request and without a check of its result, so the tapped tab is
    // selected even with no overlay present.
    if (tabClassic) tabClassic->Select();
    if (tabChallenge) tabChallenge->Unselect();
}

void GameModeTabManager::TabChallenge_OnClick() {
    if (ChickenUIManager* overlay = ChickenUIManager::Instance())
        overlay->SetGameMode(DataManager::GameMode::Challenge, false);
    if (tabChallenge) tabChallenge->Select();
    if (tabClassic) tabClassic->Unselect();
}

void GameModeTabManager::UpdateView() {
    const bool arcade = DataManager::Instance().CurrentGameMode == DataManager::GameMode::Arcade;
    // Both tabs are set from the same flag, so they cannot both end up selected.
    if (tabClassic) arcade ? tabClassic->Select() : tabClassic->Unselect();
    if (tabChallenge) arcade ? tabChallenge->Unselect() : tabChallenge->Select();
}

}  // namespace QUOR::Menus::ChallengeMode
