#pragma once
// The hub's screen controller for the start screen, the settings screen and the passage from the start
// screen to the overlay drawn over the map (ChickenUIManager).
//
// Every screen change is a script of the sequencer timed in seconds; while it runs the state is Transition
// and presses are ignored. The passage to the overlay hides the start screen behind a crop zoom and a black
// hover on the level camera ("Zidezor Camera"): on the Classic path the world previews appear, on the
// WeeklyFreeSongs path the map is revealed at once on its first point. The controller stays in Transition
// while the overlay is in use; the overlay's Back to the start screen ends with ShowUI().
//
// Children: "StartScreen" (MobileStartMenuManager), "Background" (the start screen's backdrop),
// "SettingsScreen" (MobileSettingsManager). The texts drawn with the bitmap-font shadow shader below it get
// `textShadowColor` as their shadow colour when it starts.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace engine {
class Camera;
class Object;
class RectTransform;
class Text;
}  // namespace engine
class CropImageEffect;
class ColorHoverImageEffect;

namespace QUOR::Menus::ChallengeMode {

class MobileStartMenuManager;
class MobileSettingsManager;

class MobileMenuManager : public engine::Component {
public:
    enum class State { Transition = 0, StartScreen = 1, Settings = 2, SkinSelect = 3 };

    // The name the text facility gives its bitmap-font shadow shader.
    static constexpr const char* TextBitmapShadowShaderName = "UI/Text Bitmap Shadow";

    static void DeclareMembers(KestradToolbox::Members<MobileMenuManager>& m);

    // The scene's controller: the one set when created, else the one found in the scene (nullptr when the
    // scene has none).
    static MobileMenuManager* Instance();

    engine::Ref<MobileStartMenuManager> startMenu;          // "StartScreen"
    engine::Ref<engine::RectTransform> background;          // "Background"
    engine::Ref<MobileSettingsManager> settingsMenu;        // "SettingsScreen"
    engine::Color textShadowColor{0.11f, 0.06f, 0.22f, 1};  // scene setting
    engine::Ref<engine::Camera> zidezorCamera;
    engine::Ref<CropImageEffect> cropImageEffect;
    engine::Ref<ColorHoverImageEffect> colorHoverImageEffect;
    std::vector<engine::Ref<engine::Text>> bitmapShadowTexts;

    State CurrentState() const { return currentState_; }
    void SetCurrentState(State state) { currentState_ = state; }
    bool CanInteract() const { return currentState_ != State::Transition; }

    void SetShowBackground(bool shown);
    void SetShowStartMenu(bool shown);
    void SetShowSettingsMenu(bool shown);

    // Shows the start screen and takes presses (StartScreen).
    void ShowUI();
    // The settings button: the settings screen at 0.1 s.
    void GoToSettings();
    // The settings screen's back, once it has saved: the start screen at 0.1 s.
    void GoToStartScreen();
    // A path button, once it has set DataManager::CurrentMapPath: the overlay on that path.
    void GoToChickenUI();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    State currentState_ = State::Transition;
};

}  // namespace QUOR::Menus::ChallengeMode
