#pragma once
// The pause screen of the desktop and console build: continue, restart or quit, chosen with the menu
// actions, and the difficulty the restart will use, chosen with left and right beside Restart. It shows and
// hides itself with the level's pause; the phone build never shows it (its pause menu is
// MobilePauseMenuManager).
//
// Children: "Title", "Background", the items "Continue", "Restart", "Exit" (text meshes), the cursor
// "Selecter" (a sprite) and the difficulty chooser "Difficulty" with its label "Difficulty Text".

#include <string>
#include <vector>

#include "data/saves/game_enums.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "gameplay/sheet/signal.h"
#include "toolkit/base/members.h"
#include "toolkit/text/glob.h"
#include "toolkit/text/text_asset.h"

namespace engine {
class Object;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace QUOR::Levels {

class PauseScreen : public engine::Component {
public:
    enum class MenuItem { Continue = 0, Restart = 1, Exit = 2 };

    static constexpr engine::Color SelectedColor{1, 1, 1, 1};
    static constexpr engine::Color NotSelectedColor{0.4f, 0.4f, 0.4f, 1};
    static constexpr float SelecterOffset = -0.7f;  // the cursor's x from its item's
    static constexpr float SelecterFrameSeconds = 0.1f;

    static void DeclareMembers(KestradToolbox::Members<PauseScreen>& m);

    PauseScreen() = default;
    explicit PauseScreen(KestradToolbox::Text::TextAsset table) : globJson(std::move(table)) {}
    PauseScreen(const PauseScreen& other);

    engine::Ref<engine::Object> title, background;
    engine::Ref<engine::TextMesh> textContinue, textRestart, textExit;
    MenuItem SelectedItem = MenuItem::Continue;
    KestradToolbox::Text::TextAsset globJson;  // scene setting: the items' and difficulties' texts
    KestradToolbox::Text::Glob glob;
    std::vector<std::string> selecterSprites;  // scene setting: the cursor's frames ("atlas/sprite")
    engine::Ref<engine::SpriteRenderer> selecter;
    engine::Ref<engine::Object> difficultySelecter;
    engine::Ref<engine::TextMesh> difficultyText;
    float selecterAnimationTime = 0;  // unscaled seconds
    Difficulty retryDifficulty = Difficulty::Easy;

    // Shown: the backdrop is active.
    bool Show() const;
    // Shows or hides every part; showing starts on Continue with the saved difficulty for the restart.
    void SetShow(bool shown);
    Difficulty RetryDifficulty() const { return retryDifficulty; }
    // Easy, Normal and Hard label the chooser in green, yellow and red; any other value is only stored.
    void SetRetryDifficulty(Difficulty difficulty);

    // The pause of the level: shown with it, except on the phone build.
    void OnPauseChanged(bool paused);

protected:
    void Start() override;
    void Update() override;

private:
    void Navigate();
    void Validate();
    void Redraw();
    engine::TextMesh* Item(MenuItem item) const;

    Signal<bool>::Subscription pauseChanged_;
};

}  // namespace QUOR::Levels
