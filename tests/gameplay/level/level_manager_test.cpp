// The level controller in the real level scene: health lost to judgements, pause, death, the ways out and
// the pause input.

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "gameplay/input/mobile_game_pad_area.h"
#include "gameplay/input/mobile_game_pad_button.h"
#include "gameplay/level/level_screens.h"
#include "level_fixture.h"
#include "toolkit/tempo/tempo.h"

namespace level_testing {
namespace {

using KestradToolbox::Tempo;

// The phone pause menu, as the screens above implement it: it records what the level asks of it.
struct FakePauseMenu : engine::Component, LevelPauseMenu {
    int pauses = 0, continues = 0;
    void Pause() override {
        ++pauses;
        LevelManager::Instance()->SetPause(true);
    }
    void Continue() override {
        ++continues;
        LevelManager::Instance()->SetPause(false);
    }
};

// The camera effects: records the glitch asked for.
struct FakeImageEffects : LevelImageEffects {
    std::vector<std::string> glitched;  // camera objects
    engine::Component* AddGlitch(engine::Object& camera, float, float, float) override {
        glitched.push_back(camera.name);
        return nullptr;
    }
    engine::Component* FindPixelation(engine::Object&) override { return nullptr; }
    std::string_view PixelationMember() const override { return "DivideBy"; }
};

class LevelControllerTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        WriteSong(SheetText(120, {"8 BL", "10 BU", "12 BR", "14 BD", "16 BL", "18 BU"}), 30);
    }
    // Until the level scene is there, its transition still running.
    void UntilLevelBuilt() {
        auto song = std::make_shared<Song>();
        song->Id = song->Title = kSong;
        song->Albums = {Song::CustomSongsAlbum};
        Data().SongToPlay = song;
        LevelLoader::Instance().LoadLevelChallenge();
        ASSERT_TRUE(RunUntil([&] { return SceneName() == LevelLoader::LevelSceneName; }));
    }
    std::vector<engine::Animator*> SheetAnimators() {
        return MusicsheetManager::Instance()->GetObject().GetComponentsInChildren<engine::Animator>(true);
    }
};

// Bad costs 0.01 and Miss 0.02, never taking the health below 0.05 nor raising one already under it;
// Cool and Perfect cost nothing.
TEST_F(LevelControllerTest, BadAndMissCostALittleHealthNeverBelowTheFloor) {
    StartLevel();
    const QUORLibrary::TickButton tick(8.f, QUORLibrary::TickButton::Button::X,
                                       QUORLibrary::TickButton::ScreenSide::Up,
                                       QUORLibrary::Position{0.5f, 0.5f}, 0.f);
    const struct {
        float health;
        TickValidation judgement;
        float expected;
    } cases[] = {{1, TickValidation::Bad, 0.99f},      {1, TickValidation::Miss, 0.98f},
                 {0.06f, TickValidation::Miss, 0.05f}, {0.05f, TickValidation::Miss, 0.05f},
                 {0.03f, TickValidation::Bad, 0.03f},  {0.5f, TickValidation::Cool, 0.5f},
                 {0.5f, TickValidation::Perfect, 0.5f}};
    for (const auto& [health, judgement, expected] : cases) {
        Status().SetHealth(health);
        MusicsheetManager::Instance()->FireValidation(tick, judgement);
        EXPECT_NEAR(Status().Health(), expected, 1e-6) << health << " judged " << static_cast<int>(judgement);
    }
}

// The pause stops the song, the beat, the animators of the sheet, the tweens and the time scale, and a
// press while paused judges nothing; the unpause puts everything back.
TEST_F(LevelControllerTest, PauseStopsTheLevelAndUnpauseResumesIt) {
    StartLevel();
    ASSERT_TRUE(RunToBeat(7));
    std::vector<bool> changes;
    auto subscription = Level().PauseChanged().Subscribe([&](bool paused) { changes.push_back(paused); });

    Level().SetPause(true);
    const float beat = Clock().CurrentBeat();
    host.KeyPress("Left");  // the tick at 8 is 0.5 s away: inside no window yet, and paused anyway
    RunSeconds(2);
    EXPECT_FLOAT_EQ(Clock().CurrentBeat(), beat);
    EXPECT_FALSE(Clock().IsPlaying());
    EXPECT_EQ(Engine().time.timeScale, 0.f);
    EXPECT_TRUE(Tempo::Instance().pause);
    ASSERT_FALSE(SheetAnimators().empty());
    for (engine::Animator* animator : SheetAnimators()) {
        if (animator->Enabled()) {
            EXPECT_EQ(animator->speed, 0.f) << animator->GetObject().name;
        }
    }
    EXPECT_EQ(Judged(), 0);

    Level().SetPause(false);
    RunSeconds(0.5);
    EXPECT_GT(Clock().CurrentBeat(), beat + 0.5f);
    EXPECT_EQ(Engine().time.timeScale, 1.f);
    EXPECT_FALSE(Tempo::Instance().pause);
    for (engine::Animator* animator : SheetAnimators()) EXPECT_EQ(animator->speed, 1.f);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

// Paused and unpaused before the song's scheduled start: the song starts at the unpause, and the
// scheduled start does not start it over.
TEST_F(LevelControllerTest, AnEarlyUnpauseStartsTheSongOnce) {
    UntilLevelBuilt();
    ASSERT_FALSE(Clock().IsPlaying());
    Level().SetPause(true);
    Frame();
    Level().SetPause(false);
    EXPECT_TRUE(Clock().IsPlaying());
    RunSeconds(1);
    EXPECT_GT(Clock().CurrentTime(), 0.9f) << "the song kept the time it had";
}

// At zero health the level stops once: the glitch on the level camera, the death recorded, JustDied
// raised; with no game-over screen the pad offers retry and quit, and retry reloads the level without
// counting a retry.
TEST_F(LevelControllerTest, DeathStopsTheLevelOnceAndThePadRetries) {
    FakeImageEffects effects;
    LevelImageEffects::Install(&effects);
    SetDifficulty(Difficulty::Easy);
    StartLevel();
    ASSERT_TRUE(RunToBeat(6));
    int deaths = 0;
    auto subscription = Level().JustDied().Subscribe([&] { ++deaths; });
    Status().SetHealth(0);
    RunSeconds(0.5);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(Level().PlayerDead());
    EXPECT_TRUE(Counts().PlayerIsDead);
    EXPECT_EQ(Counts().CalculateGrade(), Grade::F);
    EXPECT_FALSE(Clock().IsPlaying());
    EXPECT_EQ(Data().LoosingInEasyCount, 1);
    EXPECT_EQ(effects.glitched, std::vector<std::string>{"Zidezor Camera"});
    EXPECT_FALSE(Level().CanPlay());

    auto* pad = Engine().FindObjectOfType<MobileGamePadArea>();
    ASSERT_TRUE(pad);
    const auto retry = engine::ScreenRectOf(pad->Button(Direction4::Left)->GetObject());
    ASSERT_TRUE(retry);
    host.Tap(retry->Center());
    ASSERT_TRUE(RunUntil([&] { return InTransition(); }, 1));
    ASSERT_TRUE(RunUntil([&] { return !InTransition(); }));
    EXPECT_EQ(SceneName(), LevelLoader::LevelSceneName);
    EXPECT_FALSE(Level().PlayerDead());
    EXPECT_EQ(Status().Health(), 1.f);
    EXPECT_EQ(Data().RetryCount, 0);
    LevelImageEffects::Install(nullptr);
}

// A restart from the pause counts a retry and reloads the level; the exit goes to the hub and clears the
// count.
TEST_F(LevelControllerTest, RestartFromThePauseCountsARetryAndExitGoesToTheHub) {
    StartLevel();
    ASSERT_TRUE(RunToBeat(9));
    Level().SetPause(true);
    Level().RestartLevel();
    EXPECT_EQ(Data().RetryCount, 1);
    ASSERT_TRUE(RunUntil([&] { return !InTransition(); }, 10)) << "the fade runs although the game is paused";
    EXPECT_EQ(SceneName(), LevelLoader::LevelSceneName);
    EXPECT_EQ(Engine().time.timeScale, 1.f);
    ASSERT_TRUE(RunToBeat(2));
    EXPECT_EQ(Judged(), 0) << "a new level";

    Level().ExitLevel();
    ASSERT_TRUE(RunUntil([&] { return !InTransition(); }, 10));
    EXPECT_EQ(SceneName(), LevelLoader::HubSceneName);
    EXPECT_EQ(Data().RetryCount, 0);
}

// The pause input: on the phone it opens the pause menu, and continues it once paused; on the desktop
// build, and on a phone scene without a menu, it toggles the pause itself.
TEST_F(LevelControllerTest, ThePauseInputGoesThroughThePhoneMenu) {
    StartLevel();
    auto& menu = Engine().CreateObject("Pause Menu").AddComponent<FakePauseMenu>();
    host.KeyPress("Space");
    RunSeconds(0.1);
    EXPECT_EQ(menu.pauses, 1);
    EXPECT_TRUE(Level().Pause());
    host.KeyPress("Space");
    RunSeconds(0.1);
    EXPECT_EQ(menu.continues, 1);
    EXPECT_FALSE(Level().Pause());

    DataManager::IsMobileVersion = false;
    host.KeyPress("Escape");
    RunSeconds(0.1);
    EXPECT_EQ(menu.pauses, 1) << "the desktop build has its own pause screen";
    EXPECT_TRUE(Level().Pause());
    Engine().Destroy(menu.GetObject());
    DataManager::IsMobileVersion = true;
    host.KeyPress("Space");
    RunSeconds(0.1);
    EXPECT_FALSE(Level().Pause());
}

// Coming back to the application pauses a level being played.
TEST_F(LevelControllerTest, RegainingTheFocusPausesTheLevel) {
    StartLevel();
    Engine().SetFocus(false);
    EXPECT_FALSE(Level().Pause());
    Engine().SetFocus(true);
    EXPECT_TRUE(Level().Pause());
}

// Pulling a controller out during the song pauses the level; plugging one in does not.
TEST_F(LevelControllerTest, PullingOutAControllerPausesTheLevel) {
    StartLevel();
    engine::Input& input = host.GetInput();
    engine::ControllerDevice& pad = input.AttachVirtualController("Pad");
    RunSeconds(0.1);
    EXPECT_FALSE(Level().Pause()) << "plugged in";
    input.DetachController(pad);
    RunSeconds(0.1);
    EXPECT_TRUE(Level().Pause());
}

}  // namespace
}  // namespace level_testing
