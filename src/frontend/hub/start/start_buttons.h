#pragma once
// The start screen of the hub and its two path buttons.
//
// - MobileStartMenuManager marks the start-screen panel; MobileMenuManager shows and hides it.
// - MobileStartButton ("arcade", second text table) selects the Classic path and opens the overlay.
// - MobileWeeklyFreeSongsButton ("weeklyfreesongs", main table) selects the weekly path in Arcade mode and
//   opens the overlay; it shows at half opacity and opens nothing until the backend's weekly songs are
//   ready.
//
// A path button changes the path and the mode only when the start screen takes the press (not during its
// own or a scene transition), so a second tap while the overlay opens leaves both as the first tap set them.
// Every tap sinks the button 2 units; it comes back 0.1 s later (ResetPosition, by name through Tempo).

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/event_system.h"
#include "toolkit/base/members.h"

namespace engine {
class RectTransform;
class Text;
class UiImage;
}  // namespace engine

namespace QUOR::Menus::ChallengeMode {

class MobileStartMenuManager : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<MobileStartMenuManager>& m);

protected:
    void Awake() override;
};

// The part shared by the path buttons: the label "Title", the moving part "Button" and its press-down.
class StartScreenButton : public engine::Component, public engine::PointerHandler {
public:
    static constexpr float PressDepth = 2;     // units the part sinks
    static constexpr float ResetDelay = 0.1f;  // seconds before it comes back

    static void DeclareMembers(KestradToolbox::Members<StartScreenButton>& m);

    engine::Ref<engine::Text> titleText;                     // "Title"
    engine::Ref<engine::RectTransform> rectTransformButton;  // "Button"
    engine::Vec3 baseButtonPosition{0};                      // local position of the part when created

    // Puts the part back at its resting place.
    void ResetPosition();

protected:
    void Awake() override;
    // Sinks the part and schedules ResetPosition, replacing any pending one.
    void PressDown();
    // Whether the start screen takes a press now.
    static bool StartScreenTakesPress();
};

class MobileStartButton : public StartScreenButton {
public:
    // The second table's "arcade".
    void UpdateText();
    void OnPointerClick(const engine::PointerEvent& event) override;

protected:
    // Written whenever the start screen shows, so a language chosen in the settings shows at once.
    void OnEnable() override { UpdateText(); }
    // The menu actions' Validate does what a tap does: the start screen's main choice from a keyboard or a
    // controller.
    void Update() override;
};

class MobileWeeklyFreeSongsButton : public StartScreenButton {
public:
    static void DeclareMembers(KestradToolbox::Members<MobileWeeklyFreeSongsButton>& m);

    engine::Ref<engine::UiImage> background;  // "Background"
    engine::Ref<engine::UiImage> frame;       // "Frame"

    // The opacity of title, background and frame (their colours kept).
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    // 1 once the weekly songs are ready, else 0.5.
    void UpdateAlpha();
    // The main table's "weeklyfreesongs".
    void UpdateText();
    void OnPointerClick(const engine::PointerEvent& event) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override { UpdateAlpha(); }

private:
    float alpha_ = 1;
};

}  // namespace QUOR::Menus::ChallengeMode
