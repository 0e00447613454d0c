#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/state/data_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "gameplay/clock/rhythm_manager.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/mobile_game_ui_manager.h"
#include "gameplay/screens/mobile_pause_menu_manager.h"
#include "gameplay/screens/pause_screen.h"
#include "gameplay/screens/quillo_manager.h"
#include "gameplay/sheet/player_status_manager.h"
#include "screens_fixture.h"

namespace {

using Mode = DataManager::GameMode;
using QUOR::Levels::LevelManager;
using QUOR::Levels::PauseScreen;
using QUOR::Levels::QuilloManager;

constexpr double kGameOverSeconds = 0.5 + 1.5 + 1.9;  // delay, Phase1 to Phase2, Phase2 to Phase3

struct LevelScreensTest : screens_test::ScreensTest {
    LevelManager& Level() { return *LevelManager::Instance(); }
    MobilePauseMenuManager& Menu() { return *MobilePauseMenuManager::Instance(); }
    QuilloManager& GameOver() { return *QuilloManager::Instance(); }
    bool Paused() { return Level().Pause(); }

    // A touch at the centre of a named object, as the scripted runs tap one.
    void TapObject(const std::string& name) {
        engine::Object* object = Engine().Find(name);
        ASSERT_NE(object, nullptr) << name;
        const std::optional<engine::Rect> rect = engine::ScreenRectOf(*object);
        ASSERT_TRUE(rect) << name;
        host.Tap({rect->x + rect->width / 2, rect->y + rect->height / 2});
        host.StepFrame();
        host.StepFrame();
    }
    // A tap on the game view, over the playfield.
    void TapGameView() {
        host.Tap({270, 200});
        host.StepFrame();
        host.StepFrame();
    }
    void Key(const char* name) {
        host.KeyPress(name);
        host.StepFrame();
        host.StepFrame();
    }
    void Die() {
        PlayerStatusManager::Instance()->SetHealth(0);
        host.StepFrame();
    }
    std::string Label(const char* box) {
        engine::Object* object = Engine().Find(box);
        engine::Object* title = object ? object->FindDescendant("Title") : nullptr;
        return title ? title->GetComponent<engine::Text>()->text : "";
    }
    bool ArrivesIn(const std::string& scene) {
        return host.StepUntil([&] { return SceneName() == scene && !InTransition(); }, 10);
    }
    // Waits for the level scene to be built again (a restart) and to settle.
    bool Reloads(const LevelManager* before) {
        return host.StepUntil(
            [&] {
                const LevelManager* now = LevelManager::Instance();
                return now && now != before && SceneName() == LevelLoader::LevelSceneName && !InTransition();
            },
            10);
    }
};

}  // namespace

// A tap on the game view opens the menu and pauses the level; Continue closes it and the song plays on,
// still taking taps. The pause action and the return of the focus open it as well.
TEST_F(LevelScreensTest, ThePauseMenuOpensOnATapAndContinues) {
    ASSERT_TRUE(StartLevel(Mode::Challenge, Difficulty::Easy));
    host.StepSeconds(0.8);
    ASSERT_FALSE(Menu().Show());

    TapGameView();
    EXPECT_TRUE(Paused());
    ASSERT_TRUE(Menu().Show());
    EXPECT_EQ(Label("ContinueBox"), "CONTINUE");
    EXPECT_EQ(Label("QuitBox"), "QUIT");
    EXPECT_TRUE(Menu().CanInteract());
    EXPECT_EQ(Engine().time.timeScale, 0);
    const double songTime = RhythmManager::Instance()->CurrentTime();
    host.StepSeconds(0.5);
    EXPECT_DOUBLE_EQ(RhythmManager::Instance()->CurrentTime(), songTime) << "the song waits";

    TapObject("ContinueBox");
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(Menu().Show());
    EXPECT_TRUE(Menu().CanInteract());
    EXPECT_EQ(Engine().time.timeScale, 1);
    host.StepSeconds(0.5);
    EXPECT_GT(RhythmManager::Instance()->CurrentTime(), songTime);

    // The pause action toggles the menu too, and getting the focus back opens it.
    Key("Escape");
    EXPECT_TRUE(Menu().Show());
    Key("Escape");
    EXPECT_FALSE(Menu().Show());
    EXPECT_FALSE(Paused());
    Engine().SetFocus(false);
    host.StepFrame();
    Engine().SetFocus(true);
    host.StepFrame();
    EXPECT_TRUE(Menu().Show());
    EXPECT_TRUE(Paused());
}

// Restart from the menu reloads the level, fading out on unscaled time although the game is paused, and
// counts a retry; a second tap during the transition starts nothing more. Quit goes to the hub and saves
// nothing.
TEST_F(LevelScreensTest, ThePauseMenuRestartsAndQuits) {
    ASSERT_TRUE(StartLevel(Mode::Challenge, Difficulty::Easy));
    host.StepSeconds(0.5);
    TapGameView();
    ASSERT_TRUE(Menu().Show());
    const LevelManager* first = &Level();
    const int retries = Data().RetryCount;
    const engine::Rect retry = *engine::ScreenRectOf(*Engine().Find("RetryBox"));
    for (int tap = 0; tap < 2; ++tap) {
        host.Tap({retry.x + retry.width / 2, retry.y + retry.height / 2});
        host.StepFrame();
        host.StepFrame();
        EXPECT_FALSE(Menu().CanInteract());
        EXPECT_TRUE(InTransition());
    }
    ASSERT_TRUE(Reloads(first));
    EXPECT_EQ(Data().RetryCount, retries + 1);
    EXPECT_EQ(Engine().time.timeScale, 1);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(Menu().Show());

    host.StepSeconds(0.5);
    TapGameView();
    ASSERT_TRUE(Menu().Show());
    TapObject("QuitBox");
    ASSERT_TRUE(ArrivesIn(LevelLoader::HubSceneName));
    EXPECT_EQ(Data().RetryCount, 0);
    EXPECT_FALSE(AutoSaveExists());
    for (const auto& entry : engine::Log::Entries())
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
}

// Death runs the game-over sequence: the level stops without pausing the game, the hero dances, and the
// choices are refused until the sequence is over. Retry reloads the level without counting a retry, and
// nothing is saved.
TEST_F(LevelScreensTest, GameOverWaitsForItsSequenceThenRetries) {
    ASSERT_TRUE(StartLevel(Mode::Challenge, Difficulty::Easy));
    host.StepSeconds(1);
    Die();
    QuilloManager& screen = GameOver();
    EXPECT_TRUE(Level().PlayerDead());
    EXPECT_TRUE(Level().PauseMusic());
    EXPECT_EQ(Engine().time.timeScale, 1) << "the game itself is not paused";
    ASSERT_TRUE(screen.quilloFront);
    EXPECT_TRUE(screen.quilloFront->GetObject().ActiveInHierarchy());
    EXPECT_EQ(screen.quilloFront->GetComponent<engine::Animator>()->GetInteger("dance"),
              QuilloManager::DanceIndex);
    EXPECT_FALSE(screen.easierButton->GetObject().ActiveSelf()) << "Easy offers no easier retry";
    EXPECT_NEAR(screen.retryButton->GetTransform().LocalPosition().x, -QuilloManager::ButtonSpacing2, 1e-5);

    const int retries = Data().RetryCount;
    host.StepSeconds(kGameOverSeconds - 0.3);
    EXPECT_FALSE(screen.AllowQuit());
    Key("Return");
    EXPECT_EQ(SceneName(), LevelLoader::LevelSceneName);
    EXPECT_FALSE(InTransition());

    host.StepSeconds(0.4);
    EXPECT_TRUE(screen.AllowQuit());
    EXPECT_NEAR(screen.upperBack->GetTransform().LocalPosition().y, QuilloManager::UpperBackFinalPosition,
                1e-4);
    EXPECT_NEAR(screen.lowerBack->GetTransform().LocalPosition().y, QuilloManager::LowerBackFinalPosition,
                1e-4);
    EXPECT_NEAR(screen.RedHoverAlpha(), 0.6f, 1e-4);
    EXPECT_NEAR(screen.QuilloAlpha(), 1, 1e-4);
    EXPECT_NEAR(MobileGameUIManager::Instance()->GameOverOpacity(), 1, 1e-4) << "the phone's picture";
    EXPECT_EQ(screen.UpperTextAlpha(), 0) << "the phone shows the HUD's picture instead";
    EXPECT_EQ(screen.retryButton->Opacity(), 0);

    Key("F1");
    EXPECT_FALSE(InTransition()) << "no easier retry on Easy";

    const LevelManager* first = &Level();
    Key("Return");
    ASSERT_TRUE(Reloads(first));
    EXPECT_EQ(Data().RetryCount, retries);
    EXPECT_FALSE(AutoSaveExists());
    EXPECT_FALSE(Level().PlayerDead());
}

// With a keyboard or a controller the side action retries one difficulty lower; Cancel quits to the hub.
TEST_F(LevelScreensTest, GameOverRetriesEasierOrQuits) {
    const struct {
        Difficulty played, retried;
    } cases[] = {{Difficulty::Hard, Difficulty::Normal}, {Difficulty::Normal, Difficulty::Easy}};
    for (const auto& [played, retried] : cases) {
        ASSERT_TRUE(StartLevel(Mode::Challenge, played));
        host.StepSeconds(0.5);
        Die();
        QuilloManager& screen = GameOver();
        EXPECT_TRUE(screen.easierButton->GetObject().ActiveSelf());
        EXPECT_NEAR(screen.easierButton->GetTransform().LocalPosition().x, -QuilloManager::ButtonSpacing3,
                    1e-5);
        EXPECT_EQ(screen.easierButton->text->text, "EASIER");
        host.StepSeconds(kGameOverSeconds + 0.1);
        const LevelManager* first = &Level();
        Key("F1");
        ASSERT_TRUE(Reloads(first));
        EXPECT_EQ(Save().Preferences.Difficulty, retried);
    }
    host.StepSeconds(0.5);
    Die();
    host.StepSeconds(kGameOverSeconds + 0.1);
    Key("Escape");
    ASSERT_TRUE(ArrivesIn(LevelLoader::HubSceneName));
    EXPECT_FALSE(AutoSaveExists());
}

// On phones the touch pad takes the game-over choices once they are accepted: its left pad retries.
TEST_F(LevelScreensTest, GameOverTakesTheTouchPadsRetry) {
    ASSERT_TRUE(StartLevel(Mode::Challenge, Difficulty::Easy));
    host.StepSeconds(0.5);
    Die();
    host.StepSeconds(kGameOverSeconds + 0.1);
    ASSERT_TRUE(GameOver().AllowQuit());
    const LevelManager* first = &Level();
    TapObject("ButtonLeft");
    ASSERT_TRUE(Reloads(first));
    EXPECT_FALSE(Level().PlayerDead());
}

// A dead player cannot open the pause menu.
TEST_F(LevelScreensTest, ThePauseMenuStaysShutAfterDeath) {
    ASSERT_TRUE(StartLevel(Mode::Challenge, Difficulty::Easy));
    host.StepSeconds(0.5);
    Die();
    TapGameView();
    Key("Escape");
    EXPECT_FALSE(Menu().Show());
    EXPECT_EQ(Engine().time.timeScale, 1);
}

// A level played to its end alive goes to the medal screen, which records the clearing.
TEST_F(LevelScreensTest, ALevelPlayedToItsEndRecordsItsMedal) {
    ASSERT_TRUE(StartLevel(Mode::Challenge, Difficulty::Normal, 4));
    ASSERT_TRUE(ArrivesIn(EndLevelMedalScene::Name));
    EXPECT_EQ(Reloaded().ChallengeStats[4], LevelValidation(true, true, false));
}

// The desktop build: the pause action shows the pause screen, which restarts on the difficulty chosen
// beside Restart (written into the preferences first) and quits.
TEST_F(LevelScreensTest, TheDesktopPauseScreenChoosesTheRestartDifficulty) {
    DataManager::IsMobileVersion = false;
    struct Restore {
        ~Restore() { DataManager::IsMobileVersion = true; }
    } restore;
    ASSERT_TRUE(StartLevel(Mode::Challenge, Difficulty::Normal));
    auto& screen = *Engine().FindObjectOfType<PauseScreen>(true);
    host.StepSeconds(0.5);
    EXPECT_FALSE(screen.Show());
    EXPECT_FALSE(Engine().Find("MobilePauseMenu") && Menu().Show());

    Key("Escape");
    ASSERT_TRUE(Paused());
    ASSERT_TRUE(screen.Show());
    EXPECT_EQ(screen.SelectedItem, PauseScreen::MenuItem::Continue);
    EXPECT_EQ(screen.RetryDifficulty(), Difficulty::Normal);
    EXPECT_EQ(screen.textRestart->text, "RESTART");
    EXPECT_EQ(screen.textContinue->color, PauseScreen::SelectedColor);

    Key("Up");  // no wrap
    EXPECT_EQ(screen.SelectedItem, PauseScreen::MenuItem::Continue);
    Key("Left");  // only beside Restart
    EXPECT_EQ(screen.RetryDifficulty(), Difficulty::Normal);
    Key("Down");
    EXPECT_EQ(screen.SelectedItem, PauseScreen::MenuItem::Restart);
    EXPECT_EQ(screen.textRestart->color, PauseScreen::SelectedColor);
    EXPECT_EQ(screen.textContinue->color, PauseScreen::NotSelectedColor);
    const struct {
        const char* key;
        Difficulty expected;
        const char* label;
    } steps[] = {{"Left", Difficulty::Easy, "Easy"},
                 {"Left", Difficulty::Hard, "Hard"},
                 {"Right", Difficulty::Easy, "Easy"}};
    for (const auto& [key, expected, label] : steps) {
        Key(key);
        EXPECT_EQ(screen.RetryDifficulty(), expected) << key;
        EXPECT_EQ(screen.difficultyText->text, label);
    }
    Key("Right");  // Normal
    Key("Right");  // Hard
    const LevelManager* first = &Level();
    Key("Return");
    EXPECT_EQ(Save().Preferences.Difficulty, Difficulty::Hard) << "written before the level reloads";
    ASSERT_TRUE(Reloads(first));

    auto& again = *Engine().FindObjectOfType<PauseScreen>(true);
    host.StepSeconds(0.5);
    Key("Escape");
    ASSERT_TRUE(again.Show());
    Key("Down");
    Key("Down");
    Key("Down");
    EXPECT_EQ(again.SelectedItem, PauseScreen::MenuItem::Exit);
    Key("Return");
    ASSERT_TRUE(ArrivesIn(LevelLoader::HubSceneName));
}

// The desktop game over shows its own title, subtitle and buttons.
TEST_F(LevelScreensTest, TheDesktopGameOverFadesInItsTitleAndButtons) {
    DataManager::IsMobileVersion = false;
    struct Restore {
        ~Restore() { DataManager::IsMobileVersion = true; }
    } restore;
    ASSERT_TRUE(StartLevel(Mode::Challenge, Difficulty::Hard));
    host.StepSeconds(0.5);
    Die();
    host.StepSeconds(kGameOverSeconds + 0.1);
    QuilloManager& screen = GameOver();
    EXPECT_NEAR(screen.UpperTextAlpha(), 1, 1e-4);
    EXPECT_NEAR(screen.LowerTextAlpha(), 1, 1e-4);
    for (const auto* button : {screen.retryButton.Get(), screen.easierButton.Get(), screen.quitButton.Get()})
        EXPECT_NEAR(button->Opacity(), 1, 1e-4) << button->GetObject().name;
    EXPECT_FALSE(screen.lowerText->text.empty());
}
