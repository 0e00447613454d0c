// The first scene and the start screen: the splash's timeline and its skips, the path buttons, the version
// label, the grudge chick, the button prompt's icon family and quick play.

#include <optional>
#include <string>
#include <vector>

#include "data/songs/song.h"
#include "engine/assets/haptics.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "frontend/hub/flow/hub_fixture.h"
#include "frontend/hub/start/quick_play_manager.h"
#include "frontend/hub/start/small_widgets.h"
#include "frontend/hub/start/splash_screen.h"
#include "frontend/hub/start/start_buttons.h"
#include "gameplay/input/actions.h"
#include "scenes/splash/splash_scene.h"

namespace hub_test {
namespace {

constexpr double kFrame = 1.0 / 60;  // a tap lands one or two frames after it is made

engine::Object& Named(engine::Engine& engine, const std::string& name) {
    engine::Object* object = engine.Find(name);
    if (!object) throw std::runtime_error("no active object " + name);
    return *object;
}

// Taps an object's centre as a finger would.
void TapObject(HubTest& t, const std::string& name) {
    const auto rect = engine::ScreenRectOf(Named(t.Engine(), name));
    ASSERT_TRUE(rect) << name;
    t.host.Tap(rect->Center());
    t.Step(2 * kFrame);
}

// ------------------------------------------------------------------------------------------------ splash

struct SplashTest : HubTest {
    double start = 0;

    void SetUp() override {
        HubTest::SetUp();
        SplashScene::Register(Engine());
        Restart();
    }
    // The splash from its start, once any transition is over.
    void Restart() {
        ASSERT_TRUE(host.StepUntil([&] { return !InTransition(); }, 5));
        Engine().LoadSceneNow(SplashScene::Name);
        start = host.VirtualTime();
    }
    double Now() const { return host.VirtualTime() - start; }
    // Runs the splash until `until` seconds from its start, pressing at the given times (a tap, or the
    // keyboard's Return); returns when the hub began to load, if it did.
    std::optional<double> Run(double until, const std::vector<double>& presses, bool keyboard,
                              std::vector<std::pair<double, float>>* studioAlpha = nullptr) {
        std::optional<double> loadAt;
        size_t next = 0;
        while (Now() < until) {
            if (next < presses.size() && Now() >= presses[next] - 1e-6) {
                if (keyboard)
                    host.KeyPress("Return");
                else
                    host.Tap({270, 480});
                ++next;
            }
            host.StepFrame();
            if (!loadAt && InTransition()) loadAt = Now();
            if (studioAlpha && SceneName() == SplashScene::Name)
                if (engine::Object* logo = Engine().Find("Logo Brindlow"))
                    studioAlpha->push_back({Now(), logo->GetComponent<engine::UiImage>()->color.a});
        }
        return loadAt;
    }
    // The first time a logo is fully opaque.
    double OpaqueAt(const char* logo) {
        while (Now() < 5) {
            engine::Object* object = Engine().Find(logo);
            if (object && object->GetComponent<engine::UiImage>()->color.a >= 1) return Now();
            host.StepFrame();
        }
        return -1;
    }
};

TEST_F(SplashTest, StartsTheGameAndFadesBothLogosInBeforeTheHubLoads) {
    EXPECT_FALSE(DataManager::HasInstance());
    host.StepFrame();
    EXPECT_TRUE(DataManager::HasInstance());  // the splash's start is the game's start-up
    for (const char* logo : {"Logo Brindlow", "Logo Quennet"})
        EXPECT_FLOAT_EQ(Named(Engine(), logo).GetComponent<engine::UiImage>()->color.a, 0) << logo;
    EXPECT_NEAR(OpaqueAt("Logo Brindlow"), 1.5, 2 * kFrame);
    EXPECT_NEAR(OpaqueAt("Logo Quennet"), 1.7, 2 * kFrame);
    const auto loadAt = Run(4, {}, false);
    ASSERT_TRUE(loadAt);
    EXPECT_NEAR(*loadAt, 3.5, 2 * kFrame);
    ASSERT_TRUE(host.StepUntil([&] { return SceneName() == ChallengeMapSelectScene::Name; }, 5));
}

TEST_F(SplashTest, APressRunsWhatIsPendingAtOnce) {
    const struct {
        std::vector<double> presses;
        bool keyboard;
        double loadAt;
    } cases[] = {
        {{0.2}, false, 3.2},       // the fades start at once; the load stays 3 s away
        {{1.0}, false, 1.0},       // the load is pending: it starts at once
        {{1.0}, true, 1.0},        // Return does what a tap does
        {{0.2, 0.3}, false, 0.3},  // the second press runs the load the first one scheduled
        {{2.0, 2.3}, false, 2.0},  // the second press falls in the transition and changes nothing
    };
    for (const auto& c : cases) {
        Restart();
        const auto loadAt = Run(4, c.presses, c.keyboard);
        ASSERT_TRUE(loadAt) << c.presses.front();
        EXPECT_NEAR(*loadAt, c.loadAt, 3 * kFrame) << c.presses.front() << " keyboard " << c.keyboard;
        EXPECT_TRUE(host.StepUntil([&] { return SceneName() == ChallengeMapSelectScene::Name; }, 5));
    }
}

TEST_F(SplashTest, TheLogosKeepFadingInWhenTheLoadIsSkippedTo) {
    std::vector<std::pair<double, float>> alpha;
    Run(1.4, {1.0}, false, &alpha);
    ASSERT_FALSE(alpha.empty());
    // 0.5 s into its 1 s fade when the press came, and still rising after it.
    float atPress = 0, last = 0;
    for (const auto& [time, a] : alpha) {
        if (time <= 1.0) atPress = a;
        last = a;
    }
    EXPECT_NEAR(atPress, 0.5f, 0.05f);
    EXPECT_GT(last, atPress + 0.3f);
}

// ------------------------------------------------------------------------------------------ start screen

struct StartScreenTest : HubTest {
    void SetUp() override {
        HubTest::SetUp();
        ASSERT_TRUE(OpenHub());
        ASSERT_TRUE(Settle());
        ASSERT_EQ(Menu().CurrentState(), MenuState::StartScreen);
    }
    static MobileWeeklyFreeSongsButton& Weekly() {
        return *engine::Engine::Current().FindObjectOfType<MobileWeeklyFreeSongsButton>();
    }
};

TEST_F(StartScreenTest, TheArcadeButtonTakesTheClassicPathToTheWorlds) {
    Data().CurrentMapPath = MapPath::WeeklyFreeSongs;
    TapObject(*this, "Arcade Button");
    EXPECT_EQ(Data().CurrentMapPath, MapPath::Classic);
    EXPECT_EQ(Menu().CurrentState(), MenuState::Transition);
    EXPECT_TRUE(host.StepUntil([] { return HubTest::Ui().CurrentState() == UiState::WorldPreviews; }, 3));
}

TEST_F(StartScreenTest, ReturnChoosesTheArcadeButton) {
    host.KeyPress("Return");
    Step(2 * kFrame);
    EXPECT_EQ(Menu().CurrentState(), MenuState::Transition);
    EXPECT_TRUE(host.StepUntil([] { return HubTest::Ui().CurrentState() == UiState::WorldPreviews; }, 3));
}

TEST_F(StartScreenTest, TheWeeklyButtonWaitsForTheWeeksSongs) {
    MobileWeeklyFreeSongsButton& weekly = Weekly();
    Step(kFrame);
    EXPECT_FLOAT_EQ(weekly.Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(weekly.background->color.a, 0.5f);
    EXPECT_FLOAT_EQ(weekly.titleText->color.a, 0.5f);

    // Not ready: the button sinks and comes back, and nothing else happens.
    const float rest = weekly.rectTransformButton->GetTransform().LocalPosition().y;
    TapObject(*this, "Weekly Button");
    EXPECT_FLOAT_EQ(weekly.rectTransformButton->GetTransform().LocalPosition().y, rest - 2);
    EXPECT_EQ(Menu().CurrentState(), MenuState::StartScreen);
    EXPECT_EQ(Data().CurrentMapPath, MapPath::Classic);
    Step(0.12);
    EXPECT_FLOAT_EQ(weekly.rectTransformButton->GetTransform().LocalPosition().y, rest);

    // Ready: fully lit, and a tap opens the weekly path in Arcade mode.
    WeekIs({"powerwithouttheprice", "megalonaan", "korobeiniki", "naive", "makingmusic"});
    Step(kFrame);
    EXPECT_FLOAT_EQ(weekly.Alpha(), 1);
    EXPECT_FLOAT_EQ(weekly.frame->color.a, 1);
    Data().CurrentGameMode = DataManager::GameMode::Challenge;
    TapObject(*this, "Weekly Button");
    EXPECT_EQ(Data().CurrentMapPath, MapPath::WeeklyFreeSongs);
    EXPECT_EQ(Data().CurrentGameMode, DataManager::GameMode::Arcade);
    EXPECT_TRUE(host.StepUntil([] { return HubTest::Ui().CurrentState() == UiState::Map; }, 3));
}

TEST_F(StartScreenTest, ASecondPathTapDuringThePassageChangesNothing) {
    WeekIs({"powerwithouttheprice", "megalonaan", "korobeiniki", "naive", "makingmusic"});
    TapObject(*this, "Arcade Button");
    // The weekly button is still under the finger for a moment: its press must not switch the path.
    TapObject(*this, "Weekly Button");
    EXPECT_EQ(Data().CurrentMapPath, MapPath::Classic);
    EXPECT_EQ(Data().CurrentGameMode, DataManager::GameMode::Arcade);
    ASSERT_TRUE(host.StepUntil([] { return HubTest::Ui().CurrentState() == UiState::WorldPreviews; }, 3));
    // The worlds lead to the Classic map: eleven worlds, the last one's points within the 55.
    for (int i = 0; i < 10; ++i) Ui().Next();
    Ui().Validate(false);
    ASSERT_TRUE(host.StepUntil([] { return HubTest::Ui().CurrentState() == UiState::Map; }, 3));
    EXPECT_EQ(Map().ChallengeIndex(), 50);
    EXPECT_NO_THROW(Map().SelectedMapPoint());
}

TEST_F(StartScreenTest, TheVersionLabelAndTheGrudgeChick) {
    EXPECT_EQ(Named(Engine(), "Version").GetComponent<engine::Text>()->text, "v1.2.18");
    EXPECT_EQ(Engine().Find("Dorv Hates You"), nullptr);  // a new save holds no grudge

    for (const bool grudge : {false, true}) {
        Data().Save().Current->DorvHatesYou = grudge;
        engine::Object& object = Engine().CreateObject("Grudge Probe");
        object.AddComponent<ShowIfDorvHatesYou>();
        EXPECT_EQ(object.ActiveSelf(), grudge);
    }
}

TEST_F(StartScreenTest, TheSettingsButtonOpensTheSettings) {
    TapObject(*this, "Settings Button");
    EXPECT_TRUE(host.StepUntil([] { return HubTest::Menu().CurrentState() == MenuState::Settings; }, 1));
    EXPECT_TRUE(Named(Engine(), "Main Settings Menu").ActiveInHierarchy());
}

// ----------------------------------------------------------------------------------------- small widgets

TEST_F(HubTest, TheButtonPromptFollowsTheIconFamilyInUse) {
    engine::Engine& e = Engine();
    const engine::Sprite* icons[] = {
        engine::Sprites::Get("prompts/xbox/a"), engine::Sprites::Get("prompts/playstation/cross"),
        engine::Sprites::Get("prompts/computer/enter"), engine::Sprites::Get("prompts/mobile/tap"),
        engine::Sprites::Get("prompts/switch/b")};
    engine::Object& object = e.CreateObject("Prompt");
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    auto& prompt = object.AddComponent<SpriteActionButton>();
    prompt.xboxButtonIcon = icons[0];
    prompt.playstationButtonIcon = icons[1];
    prompt.pcIcon = icons[2];
    prompt.mobileIcon = icons[3];
    prompt.switchConcreteIcon = icons[4];
    const Skin before = Actions::CurrentSkinToDisplay;
    const struct {
        Skin skin;
        const engine::Sprite* icon;
    } cases[] = {
        {Skin::Xbox, icons[0]},     {Skin::PlayStation, icons[1]},
        {Skin::Computer, icons[2]}, {Skin::Mobile, icons[3]},
        {Skin::Switch, icons[4]},   {static_cast<Skin>(9), icons[4]}};  // outside the five: the sprite stays
    for (const auto& c : cases) {
        Actions::CurrentSkinToDisplay = c.skin;
        Step(kFrame);
        ASSERT_TRUE(renderer.sprite) << static_cast<int>(c.skin);
        EXPECT_EQ(renderer.sprite->name, c.icon->name) << static_cast<int>(c.skin);
    }
    Actions::CurrentSkinToDisplay = before;
}

TEST_F(HubTest, QuickPlayDrawsOnlySongsTheCatalogueKnows) {
    ASSERT_TRUE(OpenHub());
    const std::string known = ClassicSong(1), other = ClassicSong(2);
    for (int i = 0; i < 20; ++i) {
        const auto song = QuickPlayManager::DrawSong({"nosuchsong", known, "unknown", other});
        ASSERT_TRUE(song);
        EXPECT_TRUE(song->Id == known || song->Id == other) << song->Id;
    }
    EXPECT_EQ(QuickPlayManager::DrawSong({"nosuchsong", "unknown"}), nullptr);
    EXPECT_EQ(QuickPlayManager::DrawSong({}), nullptr);
}

TEST_F(HubTest, QuickPlayNeedsTwoUnlockedSongsAndStartsOneLevel) {
    ASSERT_TRUE(OpenHub());
    const struct {
        std::vector<std::string> unlocked;
        bool kept;
    } cases[] = {{{}, false}, {{ClassicSong(1)}, false}, {{ClassicSong(1), ClassicSong(2)}, true}};
    for (const auto& c : cases) {
        Data().Save().Current->ArcadeSongsUnlocked = c.unlocked;
        engine::Object& object = Engine().CreateObject("Quick Play Probe");
        object.AddComponent<QuickPlayManager>();
        Step(2 * kFrame);
        EXPECT_EQ(Engine().Find("Quick Play Probe") != nullptr, c.kept) << c.unlocked.size();
    }
    // The side action (F1) starts a level in Arcade mode with one of the two songs; the shortcut then goes.
    Data().CurrentGameMode = DataManager::GameMode::Challenge;
    host.KeyPress("F1");
    Step(2 * kFrame);
    EXPECT_TRUE(InTransition());
    EXPECT_EQ(Data().CurrentGameMode, DataManager::GameMode::Arcade);
    ASSERT_TRUE(Data().SongToPlay);
    EXPECT_TRUE(Data().SongToPlay->Id == ClassicSong(1) || Data().SongToPlay->Id == ClassicSong(2));
    EXPECT_EQ(Engine().Find("Quick Play Probe"), nullptr);
    EXPECT_TRUE(host.StepUntil([&] { return SceneName() == LevelLoader::LevelSceneName; }, 10));
}

}  // namespace
}  // namespace hub_test
