#include "frontend/hub/start/start_buttons.h"

#include "data/songs/backend_session_manager.h"
#include "data/state/data_manager.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/input/input_action.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "frontend/hub/flow/mobile_menu_manager.h"
#include "gameplay/input/actions.h"
#include "gameplay/input/menu_actions.h"
#include "toolkit/base/components_helper.h"
#include "toolkit/script/transition_state.h"
#include "toolkit/tempo/tempo.h"
#include "toolkit/text/glob_manager.h"

namespace QUOR::Menus::ChallengeMode {

namespace {

const bool kMembers = KestradToolbox::RegisterMembers<MobileStartMenuManager>() &&
                      KestradToolbox::RegisterMembers<StartScreenButton>() &&
                      KestradToolbox::RegisterMembers<MobileWeeklyFreeSongsButton>();

using KestradToolbox::Text::GlobManager;

bool WeeklySongsReady() {
    const BackendSessionManager* backend = BackendSessionManager::Instance();
    return backend && backend->WeeklyFreeSongsReady;
}

}  // namespace

// ------------------------------------------------------------------------------- MobileStartMenuManager

void MobileStartMenuManager::DeclareMembers(KestradToolbox::Members<MobileStartMenuManager>&) {}

void MobileStartMenuManager::Awake() {
    Wire(*this);
}

// ------------------------------------------------------------------------------------ StartScreenButton

void StartScreenButton::DeclareMembers(KestradToolbox::Members<StartScreenButton>& m) {
    m.Field("titleText", &StartScreenButton::titleText)
        .Child("Title")
        .Field("rectTransformButton", &StartScreenButton::rectTransformButton)
        .Child("Button")
        .Field("baseButtonPosition", &StartScreenButton::baseButtonPosition)
        .Method("ResetPosition", &StartScreenButton::ResetPosition);
}

void StartScreenButton::Awake() {
    Wire(*this);
    if (rectTransformButton) baseButtonPosition = rectTransformButton->GetTransform().LocalPosition();
}

void StartScreenButton::PressDown() {
    if (rectTransformButton)
        rectTransformButton->GetTransform().SetLocalPosition(baseButtonPosition -
                                                             engine::Vec3(0, PressDepth, 0));
    auto& tempo = KestradToolbox::Tempo::Instance();
    tempo.CancelMethod(this, "ResetPosition");
    tempo.Method(this, "ResetPosition", ResetDelay);
}

void StartScreenButton::ResetPosition() {
    if (rectTransformButton) rectTransformButton->GetTransform().SetLocalPosition(baseButtonPosition);
}

bool StartScreenButton::StartScreenTakesPress() {
    if (KestradToolbox::TransitionState::InTransition()) return false;
    const MobileMenuManager* menu = MobileMenuManager::Instance();
    return menu && menu->CanInteract();
}

// ------------------------------------------------------------------------------------ MobileStartButton

void MobileStartButton::UpdateText() {
    if (!titleText) return;
    const KestradToolbox::Text::Glob* sub = GlobManager::Sub();
    titleText->text = sub ? sub->Get("arcade") : GlobManager::Main().Get("arcade");
}

void MobileStartButton::Update() {
    if (StartScreenTakesPress() && Actions::Menu().Validate.WasPressed()) OnPointerClick({});
}

void MobileStartButton::OnPointerClick(const engine::PointerEvent&) {
    PressDown();
    if (!StartScreenTakesPress()) return;
    DataManager::Instance().CurrentMapPath = MapPath::Classic;
    MobileMenuManager::Instance()->GoToChickenUI();
}

// -------------------------------------------------------------------------- MobileWeeklyFreeSongsButton

void MobileWeeklyFreeSongsButton::DeclareMembers(KestradToolbox::Members<MobileWeeklyFreeSongsButton>& m) {
    m.Base<StartScreenButton>()
        .Field("background", &MobileWeeklyFreeSongsButton::background)
        .Child("Background")
        .Field("frame", &MobileWeeklyFreeSongsButton::frame)
        .Child("Frame")
        .Property("Alpha", &MobileWeeklyFreeSongsButton::Alpha, &MobileWeeklyFreeSongsButton::SetAlpha);
}

void MobileWeeklyFreeSongsButton::Awake() {
    StartScreenButton::Awake();
}

void MobileWeeklyFreeSongsButton::OnEnable() {
    UpdateText();
    UpdateAlpha();
}

void MobileWeeklyFreeSongsButton::SetAlpha(float alpha) {
    alpha_ = alpha;
    if (titleText) titleText->color.a = alpha;
    if (background) background->color.a = alpha;
    if (frame) frame->color.a = alpha;
}

void MobileWeeklyFreeSongsButton::UpdateAlpha() {
    SetAlpha(WeeklySongsReady() ? 1.f : 0.5f);
}

void MobileWeeklyFreeSongsButton::UpdateText() {
    if (titleText) titleText->text = GlobManager::Main().Get("weeklyfreesongs");
}

void MobileWeeklyFreeSongsButton::OnPointerClick(const engine::PointerEvent&) {
    PressDown();
    if (!WeeklySongsReady() || !StartScreenTakesPress()) return;
    DataManager& data = DataManager::Instance();
    data.CurrentGameMode = DataManager::GameMode::Arcade;
    data.CurrentMapPath = MapPath::WeeklyFreeSongs;
    MobileMenuManager::Instance()->GoToChickenUI();
}

}  // namespace QUOR::Menus::ChallengeMode
