#pragma once
// KinematicPauseScreen: the pause menu of cinematic and story scenes, opened and closed with the "Cinematic
// Pause" action. While it is open the world stands still: time scale 0, every sound paused, the dialogue
// box paused and the walkable hero's controls off (given back as they were when it closes).
//
// Three entries: Continue closes the menu; Pass cuts the scene short and goes to the next scene of the
// cinematic chain; Main menu (offered only when no story outro is pending in the game save) goes back to
// the menu scene. The menu stays open, the world frozen, while the scene loader changes the scene. A press
// of Cancel or "Cinematic Pause" closes it too, once it has been open for more than 0.3 s. The selected
// entry is white, the others grey, and an animated marker points at it.
//
// The menu binds its parts by object name when it starts: "Title", "Background" (whose active state is the
// menu's visibility), the entry texts "Continue", "Pass" and "Main menu", and the marker "Selecter". Its
// texts come from its own table (globJson, keys "continue", "pass" and "mainmenu"), upper-cased. Times are
// unscaled: the menu runs while the time scale is 0.

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "toolkit/base/members.h"
#include "toolkit/text/glob.h"
#include "toolkit/text/text_asset.h"

namespace engine {
class Object;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

class KinematicPauseScreen : public engine::Component {
public:
    enum class MenuItem { Continue = 0, Pass = 1, MainMenu = 2 };

    static constexpr engine::Color SelectedColor{1, 1, 1, 1};
    static constexpr engine::Color NotSelectedColor{0.4f, 0.4f, 0.4f, 1};
    static constexpr float CloseDelay = 0.3f;                   // seconds open before a press closes the menu
    static constexpr float SelecterFrameTime = 0.1f;            // seconds a frame of the marker shows
    static constexpr engine::Vec3 SelecterOffset{-0.7f, 0, 0};  // from the selected entry's text

    static void DeclareMembers(KestradToolbox::Members<KinematicPauseScreen>& m);

    bool Show() const;
    void SetShow(bool value);
    // No story outro is pending in the current game save.
    static bool ShowMainMenuChoice();
    // Opens the menu unless it is open or the scene loader runs a transition.
    void Instance_FocusLost();

    engine::Ref<engine::Object> title;
    engine::Ref<engine::Object> background;
    engine::Ref<engine::TextMesh> textContinue;
    engine::Ref<engine::TextMesh> textPass;
    engine::Ref<engine::TextMesh> textMainMenu;
    MenuItem SelectedItem = MenuItem::Continue;
    float showDelay = 0;  // unscaled seconds since the menu opened; 0 while closed
    KestradToolbox::Text::Glob glob;
    KestradToolbox::Text::TextAsset globJson;     // scene setting
    std::vector<engine::Sprite> selecterSprites;  // scene setting: the marker's frames
    engine::Ref<engine::SpriteRenderer> selecter;
    float selecterAnimationTime = 0;         // seconds into the marker's loop
    std::optional<bool> canPlayBeforePause;  // the hero's controls when the menu last opened

protected:
    void Start() override;
    void Update() override;

private:
    void Navigate();
    void Validate();
    // Cancels every tween and delayed call and lets the tweens of the scene change run on unscaled time.
    static void StopTheScene();
    void ShowSelection(float unscaledDelta);
    engine::TextMesh* TextOf(MenuItem item) const;
};
