#pragma once
// The navigation of the hub overlay: the box holding the back control and the two arrows, the arrows'
// bobbing, the press-down feedback of buttons, and the play button.
//
// Children of the navigation box: "BackButton" (BackButton), "Left Arrow" and "Right Arrow"
// (NavigationArrow). Child of a press-down button: "Button" (the part that moves). Children of the play
// button: "Text" (its label) and "LoadingIcon" (kept hidden).

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/event_system.h"
#include "toolkit/base/members.h"

namespace engine {
class Object;
class RectTransform;
}  // namespace engine

namespace QUOR::Menus::ChallengeMode {

class BackButton;
class NavigationArrow;

class NavigationBoxManager : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<NavigationBoxManager>& m);

    engine::Ref<BackButton> backButton;       // "BackButton"
    engine::Ref<NavigationArrow> leftArrow;   // "Left Arrow"
    engine::Ref<NavigationArrow> rightArrow;  // "Right Arrow"

    bool Show() const;
    void SetShow(bool shown);
    void SetShowLeftArrow(bool shown);
    void SetShowRightArrow(bool shown);

protected:
    void Awake() override;
};

// Bobs an arrow towards its outer edge: 0 to 2 units in from its parent's edge and back every 0.4 s (left
// edge, or the right one for a mirrored arrow), keeping its width.
class NavigationArrowsAnimate : public engine::Component {
public:
    static constexpr float Period = 0.4f;  // seconds
    static constexpr float MaxInset = 2;   // units, at mid-period

    static void DeclareMembers(KestradToolbox::Members<NavigationArrowsAnimate>& m);

    engine::Ref<engine::RectTransform> rectTransform;  // the arrow's own

    // The inset from the edge `seconds` after the scene was loaded.
    static float InsetAt(float seconds);

protected:
    void Awake() override;
    void Update() override;

private:
    double sceneLoadedAt_ = 0;  // scaled seconds: the arrows are made with their scene
};

// The press-down of a button: its "Button" part moves 2 units down when tapped and back 0.1 s later (a
// delayed call of "ResetPosition" through Tempo; a second tap restarts the 0.1 s).
//
// The engine hands a tap to one handler per object: add this component before the object's other
// handlers; it passes every pointer event on to them.
class ClickDownButtonAnimate : public engine::Component, public engine::PointerHandler {
public:
    static constexpr float PressDepth = 2;     // units
    static constexpr float ResetDelay = 0.1f;  // seconds

    // Names reached through Tempo: "ResetPosition".
    static void DeclareMembers(KestradToolbox::Members<ClickDownButtonAnimate>& m);

    engine::Ref<engine::RectTransform> rectTransformButton;  // "Button"
    engine::Vec3 baseButtonPosition{0};                      // its local position when created

    // Moves the part down and schedules its reset.
    void PressDown();
    void ResetPosition();

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;

protected:
    void Awake() override;
};

// The play button: a tap, or the menu actions' Validate outside a scene transition, validates the overlay
// (ChickenUIManager::Validate(false)).
class GoButton : public engine::Component, public engine::PointerHandler {
public:
    static void DeclareMembers(KestradToolbox::Members<GoButton>& m);

    engine::Ref<engine::Object> text;         // "Text"
    engine::Ref<engine::Object> loadingIcon;  // "LoadingIcon"

    // Shows the label and hides the loading icon (std::logic_error on an unknown map path).
    void UpdateUI();
    void Validate();

    void OnPointerClick(const engine::PointerEvent& event) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace QUOR::Menus::ChallengeMode
