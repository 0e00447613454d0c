/*
 * Runs the navigation controls of the hub overlay: it shows and hides the box and its arrows, bobs
 * the arrows, sinks tapped buttons and starts the validation of the overlay. Each component wires
 * its declared references in Awake, and later methods test a reference before using it. A tap on a
 * press-down button moves its part, then goes on to the object's other handlers, which can include
 * the play button. A tap and the menu action both end in GoButton::Validate, which calls the
 * overlay's manager.
 */
#include "frontend/hub/overlay/navigation_box.h"

#include <cmath>
#include <stdexcept>

#include "data/state/data_manager.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "frontend/hub/flow/chicken_ui_manager.h"
#include "frontend/hub/flow/navigation_controls.h"
#include "gameplay/input/actions.h"
#include "gameplay/input/menu_actions.h"
#include "toolkit/base/components_helper.h"
#include "toolkit/script/transition_state.h"
#include "toolkit/tempo/tempo.h"

namespace QUOR::Menus::ChallengeMode {

namespace {

// These constants exist for the registration call that initialises them; nothing here reads their
// values.
const bool kBoxMembers = KestradToolbox::RegisterMembers<NavigationBoxManager>();
const bool kArrowMembers = KestradToolbox::RegisterMembers<NavigationArrowsAnimate>();
const bool kClickMembers = KestradToolbox::RegisterMembers<ClickDownButtonAnimate>();
const bool kGoMembers = KestradToolbox::RegisterMembers<GoButton>();

// Throws for a path value outside the two cases. UpdateUI calls it every frame, so a new map path
// must be added here before the play button can be shown with it.
void RequireKnownPath() {
    switch (DataManager::Instance().CurrentMapPath) {
        case MapPath::Classic:
        case MapPath::WeeklyFreeSongs:
            return;
    }
    throw std::logic_error("The play button knows no such map path: not implemented");
}

}  // namespace

// ---------------------------------------------------------------------------------- NavigationBoxManager

void NavigationBoxManager::DeclareMembers(KestradToolbox::Members<NavigationBoxManager>& m) {
    using T = NavigationBoxManager;
    // Each Child call belongs to the field declared just before it, so the order of the chain
    // matters.
    m.Field("backButton", &T::backButton)
        .Child("BackButton")
        .Field("leftArrow", &T::leftArrow)
        .Child("Left Arrow")
        .Field("rightArrow", &T::rightArrow)
        .Child("Right Arrow")
        .Property("Show", &T::Show, &T::SetShow);
}

void NavigationBoxManager::Awake() {
    Wire(*this);
}

// The object's own active flag is the only record of this state.
bool NavigationBoxManager::Show() const {
    return GetObject().ActiveSelf();
}

void NavigationBoxManager::SetShow(bool shown) {
    GetObject().SetActive(shown);
}

void NavigationBoxManager::SetShowLeftArrow(bool shown) {
    if (leftArrow) leftArrow->GetObject().SetActive(shown);
}

void NavigationBoxManager::SetShowRightArrow(bool shown) {
    if (rightArrow) rightArrow->GetObject().SetActive(shown);
}

// ------------------------------------------------------------------------------- NavigationArrowsAnimate

void NavigationArrowsAnimate::DeclareMembers(KestradToolbox::Members<NavigationArrowsAnimate>& m) {
    m.Field("rectTransform", &NavigationArrowsAnimate::rectTransform).Self();
}

void NavigationArrowsAnimate::Awake() {
    Wire(*this);
    // Start of the bobbing; arrows that awake in the same frame share it and move in step.
    sceneLoadedAt_ = engine::Engine::Current().time.time;
}

// A triangle wave over one period. At 0.1 s the phase is 0.25 and the inset 1; at 0.2 s it peaks
// at 2; at 0.3 s the phase 0.75 folds back to 0.25, giving 1 again.
float NavigationArrowsAnimate::InsetAt(float seconds) {
    const float phase = std::fmod(seconds, Period) / Period;
    const float wave = phase < 0.5f ? phase : 1 - phase;
    return wave * 2 * MaxInset;
}

void NavigationArrowsAnimate::Update() {
    if (!rectTransform) return;
    // Subtracted as doubles and only then narrowed, so the motion stays smooth after a long run.
    const float inset = InsetAt(static_cast<float>(engine::Engine::Current().time.time - sceneLoadedAt_));
    // Read before the anchors change, because the size of a stretched rectangle depends on them.
    const float width = rectTransform->Size().x;
    // Placed by one parent edge at the inset, its width kept: the left edge for an arrow pointing left
    // (x scale above 0), the right one for a mirrored arrow.
    if (GetTransform().LocalScale().x > 0) {
        rectTransform->anchorMin.x = rectTransform->anchorMax.x = 0;
        // With width 40, pivot 0.5 and inset 2 this gives 22, which puts the left edge at 2.
        rectTransform->anchoredPosition.x = inset + width * rectTransform->pivot.x;
    } else {
        rectTransform->anchorMin.x = rectTransform->anchorMax.x = 1;
        // The right edge (inset - width) in from the parent's: with the pivot on the rectangle's left, the
        // mirrored picture then stands `inset` in from the parent's right edge.
        rectTransform->anchoredPosition.x = (width - inset) - width * (1 - rectTransform->pivot.x);
    }
    // With both x anchors equal, sizeDelta.x is the width itself.
    rectTransform->sizeDelta.x = width;
}

// -------------------------------------------------------------------------------- ClickDownButtonAnimate

void ClickDownButtonAnimate::DeclareMembers(KestradToolbox::Members<ClickDownButtonAnimate>& m) {
    m.Field("rectTransformButton", &ClickDownButtonAnimate::rectTransformButton)
        .Child("Button")
        .Method("ResetPosition", &ClickDownButtonAnimate::ResetPosition);
}

void ClickDownButtonAnimate::Awake() {
    Wire(*this);
    // Must follow Wire, which fills the reference. Presses and resets both start from this
    // position.
    if (rectTransformButton) baseButtonPosition = rectTransformButton->GetTransform().LocalPosition();
}

void ClickDownButtonAnimate::PressDown() {
    // Measured from the base, not the current position, so repeated taps never sink the part
    // further: a base y of 10 always gives 8.
    if (rectTransformButton)
        rectTransformButton->GetTransform().SetLocalPosition(baseButtonPosition -
                                                             engine::Vec3(0, PressDepth, 0));
    auto& tempo = KestradToolbox::Tempo::Instance();
    // Without the cancel, taps at 0 and 0.06 s would let the first reset lift the part at 0.1 s
    // instead of 0.16 s.
    tempo.CancelMethod(this, "ResetPosition");
    tempo.Method(this, "ResetPosition", ResetDelay);
}

void ClickDownButtonAnimate::ResetPosition() {
    if (rectTransformButton) rectTransformButton->GetTransform().SetLocalPosition(baseButtonPosition);
}

namespace {
template <typename Call>
void PassOn(ClickDownButtonAnimate& self, Call call) {
    // Skipping this component prevents endless recursion, since it is a pointer handler too.
    // Disabled components get no events.
    for (const auto& component : self.GetObject().Components())
        if (component.get() != &self && component->Enabled())
            if (auto* handler = dynamic_cast<engine::PointerHandler*>(component.get())) call(*handler);
}
}  // namespace

void ClickDownButtonAnimate::OnPointerDown(const engine::PointerEvent& event) {
    PassOn(*this, [&](engine::PointerHandler& h) { h.OnPointerDown(event); });
}

void ClickDownButtonAnimate::OnPointerUp(const engine::PointerEvent& event) {
    PassOn(*this, [&](engine::PointerHandler& h) { h.OnPointerUp(event); });
}

void ClickDownButtonAnimate::OnPointerClick(const engine::PointerEvent& event) {
    PressDown();
    PassOn(*this, [&](engine::PointerHandler& h) { h.OnPointerClick(event); });
}

// -------------------------------------------------------------------------------------------- GoButton

void GoButton::DeclareMembers(KestradToolbox::Members<GoButton>& m) {
    m.Field("text", &GoButton::text)
        .Child("Text")
        .Field("loadingIcon", &GoButton::loadingIcon)
        .Child("LoadingIcon");
}

void GoButton::Awake() {
    Wire(*this);
}

void GoButton::OnEnable() {
    UpdateUI();
}

void GoButton::UpdateUI() {
    // Checked first, so an unknown path throws before the label or icon changes.
    RequireKnownPath();
    if (text) text->SetActive(true);
    if (loadingIcon) loadingIcon->SetActive(false);
}

void GoButton::Validate() {
    RequireKnownPath();
    // Without an overlay manager the request is dropped silently.
    if (ChickenUIManager* overlay = ChickenUIManager::Instance()) overlay->Validate(false);
}

void GoButton::Update() {
    // Repeated every frame, even during a transition, so a change made elsewhere to the label's or
    // icon's visibility does not last.
    UpdateUI();
    if (KestradToolbox::TransitionState::InTransition()) return;
    if (Actions::Menu().Validate.WasPressed()) Validate();
}

void GoButton::OnPointerClick(const engine::PointerEvent&) {
    Validate();
}

}  // namespace QUOR::Menus::ChallengeMode
