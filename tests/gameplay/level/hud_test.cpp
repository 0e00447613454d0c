// The level's HUD: the phone layout of game view, pad and HUD, the gauges, and the desktop info bar.

#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "gameplay/input/mobile_game_pad_area.h"
#include "gameplay/level/hud_graphics.h"
#include "gameplay/level/info_bar.h"
#include "gameplay/level/mobile_game_ui_manager.h"
#include "gameplay/level/mobile_hud.h"
#include "gameplay/sheet/status.h"
#include "level_fixture.h"
#include "toolkit/tempo/tempo.h"

namespace level_testing {
namespace {

constexpr float k = LevelScene::kArtScale;

TEST(MobileGameUI, TheGameViewTakesTheScreensWidthUpToThreeFifthsOfItsHeight) {
    const struct {
        engine::Vec2 screen;
        engine::Rect safe;
        float view, controls;
    } cases[] = {
        {{1080, 1920}, {0, 0, 1080, 1920}, 0.5625f, 0.4375f},
        {{1536, 2048}, {0, 0, 1536, 2048}, 0.6f, 0.4f},
        {{1080, 2340}, {0, 90, 1080, 2130}, 1080.f / 2340, 2130.f / 2340 - 1080.f / 2340},
    };
    for (const auto& c : cases) {
        const auto size = MobileGameUIManager::ComputeUISizeData(c.screen, c.safe);
        EXPECT_FLOAT_EQ(size.GameViewHeightRatio, c.view) << c.screen.x << "x" << c.screen.y;
        EXPECT_FLOAT_EQ(size.ControlsHeightRatio, c.controls) << c.screen.x << "x" << c.screen.y;
    }
}

class PhoneLayoutTest : public LevelTest {
protected:
    PhoneLayoutTest() : LevelTest(60, 1080, 1920) {}
    void SetUp() override {
        LevelTest::SetUp();
        WriteSong(SheetText(120, {"8 BL", "10 BU"}), 30);
    }
    static engine::Object& Named(const char* name) { return *engine::Engine::Current().Find(name); }
    static engine::RectTransform& RectOf(const char* name) {
        return *Named(name).GetComponent<engine::RectTransform>();
    }
};

// With a bottom inset of 120 px and a top one of 80 px: the view sits on top of the safe area, the pad
// right under it, the band over the bottom strip, the HUD below the top inset at the view's scale.
TEST_F(PhoneLayoutTest, TheViewThePadAndTheHudShareTheSafeArea) {
    StartLevel();
    Engine().screen.safeArea = {0, 120, 1080, 1720};
    Frame();
    const float b = 120.f / 1920, g = 0.5625f, c = 1720.f / 1920 - g;
    const engine::Rect view = Named("Zidezor Camera").GetComponent<engine::Camera>()->rect;
    EXPECT_FLOAT_EQ(view.y, b + c);
    EXPECT_FLOAT_EQ(view.height, g);
    EXPECT_FLOAT_EQ(view.width, 1);
    EXPECT_EQ(RectOf("Controls").anchorMin, engine::Vec2(0, b));
    EXPECT_EQ(RectOf("Controls").anchorMax, engine::Vec2(1, b + c));
    EXPECT_EQ(RectOf("SafeAreaOutBackground").anchorMax, engine::Vec2(1, b)) << "the bottom strip first";
    EXPECT_EQ(Named("Hud").GetTransform().LocalScale(), engine::Vec3(g));
    const engine::Vec2 canvas = RectOf("GameCanvas").Size();
    EXPECT_FLOAT_EQ(RectOf("Hud").anchoredPosition.y, -80 / (1920 / canvas.y));

    // On screen (origin top left): the pad inside its region, the HUD's top under the inset.
    const auto pad = engine::ScreenRectOf(Engine().FindObjectOfType<MobileGamePadArea>()->GetObject());
    ASSERT_TRUE(pad);
    EXPECT_GE(pad->y, 1920 * (1 - b - c) - 1);
    EXPECT_LE(pad->y + pad->height, 1920 * (1 - b) + 1);
    const auto hud = engine::ScreenRectOf(Named("Hud"));
    ASSERT_TRUE(hud);
    EXPECT_NEAR(hud->y, 80, 1);
    EXPECT_NEAR(hud->width, 1080, 1) << "the HUD spans the view";

    Engine().screen.safeArea = {0, 0, 1080, 1840};  // a top inset only
    Frame();
    EXPECT_EQ(RectOf("SafeAreaOutBackground").anchorMin, engine::Vec2(0, 1 - 80.f / 1920));
    EXPECT_EQ(RectOf("SafeAreaOutBackground").anchorMax, engine::Vec2(1, 1));
}

// The gauges follow the status and the song; the game-over overlay is tweened by name.
TEST_F(PhoneLayoutTest, TheGaugesFollowThePlayerAndTheSong) {
    const struct {
        int combo;
        const char* text;
    } combos[] = {{0, "X000"}, {7, "X007"}, {999, "X999"}, {1000, "X1000"}, {12345, "X12345"}};
    for (const auto& [combo, text] : combos) EXPECT_EQ(MobileFuryManager::ComboText(combo), text);

    StartLevel();
    Status().SetHealth(0.5f);
    Status().SetFury(0.5f);
    Status().SetActualCombo(7);
    RunSeconds(0.5);
    auto& health = *Named("Health").FindDescendant("Bar")->GetComponent<engine::UiImage>();
    EXPECT_FLOAT_EQ(health.GetRectTransform().Size().x, 32.5f * k);
    EXPECT_NEAR(health.color.r, 1, 1e-5);
    EXPECT_NEAR(health.color.g, 1, 1e-5) << "yellow at half health";
    EXPECT_NEAR(health.color.b, 0, 1e-5);
    EXPECT_EQ(Named("ComboCounter").GetComponent<HudDigits>()->text, "X007");
    EXPECT_FLOAT_EQ(RectOf("CompletionBar").anchorMax.x, 0.5f);
    EXPECT_FALSE(Named("Fury").FindDescendant("Rainbow")->ActiveSelf());
    const float progress =
        Named("Progress").FindDescendant("Bar")->GetComponent<engine::RectTransform>()->anchorMax.x;
    EXPECT_GT(progress, 0);
    EXPECT_FLOAT_EQ(progress, Clock().TotalProgress());

    Status().SetFury(1);
    Frame();
    auto& rainbow = *Named("Fury").FindDescendant("Rainbow")->GetComponent<HudTiledImage>();
    EXPECT_TRUE(rainbow.GetObject().ActiveSelf());
    EXPECT_FALSE(Named("Fury").FindDescendant("CompletionBar")->ActiveSelf());
    const float scroll = rainbow.scroll;
    RunSeconds(0.5);
    const float rolled =
        std::fmod(rainbow.scroll - scroll + MobileFuryManager::kRollPixels, MobileFuryManager::kRollPixels);
    EXPECT_NEAR(rolled, MobileFuryManager::kRollPixels / 4, 1) << "a quarter of its roll, wrapping every 2 s";

    MobileGameUIManager& ui = *MobileGameUIManager::Instance();
    EXPECT_EQ(ui.GameOverOpacity(), 0);
    KestradToolbox::Tempo::Instance().Value(ui, "GameOverOpacity", 1.f, 0.5f);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(ui.GameOverOpacity(), 1);
}

class DesktopTest : public LevelTest {
protected:
    DesktopTest() : LevelTest(60, 960, 540) {}
    void SetUp() override {
        LevelTest::SetUp();
        WriteSong(SheetText(120, {"8 BL", "10 BU", "12 BR 1", "14 BD"}), 30);
    }
    static InfoBar& Bar() { return *InfoBar::Instance(); }
};

// On the desktop build the phone UI removes itself and the info bar shows the title and the projected
// score in its grade's colour; on the phone build the bar switches itself off.
TEST_F(DesktopTest, TheInfoBarShowsTheProjectedScoreInItsGradesColour) {
    DataManager::IsMobileVersion = false;
    StartLevel();
    EXPECT_FALSE(Engine().Find("MobileGameUI"));
    ASSERT_TRUE(InfoBar::Instance());
    EXPECT_TRUE(Bar().GetObject().ActiveSelf());
    EXPECT_EQ(Bar().titleMesh->text, "Quor / testsong");
    EXPECT_EQ(Bar().ticksCount, 4);
    EXPECT_EQ(Bar().holdsCount, 1);
    EXPECT_EQ(Bar().scoreMesh->text, "100.00%");
    ASSERT_TRUE(Status::Instance());
    EXPECT_TRUE(Status::Instance()->GetObject().ActiveSelf()) << "the desktop gauges stay up";

    // The first tick Perfect, the second missed: the best still reachable falls below 1.
    bot.emplace(0.f, LevelBot::Device::Keys);
    ASSERT_TRUE(RunToBeat(9));
    bot.reset();
    ASSERT_TRUE(RunToBeat(10.5f));
    const double ratio = Counts().GetProjectedScorePercent(4, 1);
    EXPECT_EQ(Bar().scoreMesh->text, InfoBar::ScoreText(ratio));
    EXPECT_EQ(Bar().progressBar->color, InfoBar::GradeColor(Stats::GetGradeForScoreRatio(ratio)));
    EXPECT_LT(ratio, 1);
    EXPECT_FLOAT_EQ(Bar().progressBar->GetTransform().LocalScale().x, Clock().TotalProgress());

    // In challenge mode the score is hidden and the bar takes the A colour.
    LevelLoader::Instance().LoadMenu();
    ASSERT_TRUE(RunUntil([] { return !InTransition(); }));
    Data().CurrentGameMode = DataManager::GameMode::Challenge;
    StartLevel();
    RunSeconds(0.1);
    EXPECT_FALSE(Bar().scoreMesh->GetObject().ActiveSelf());
    EXPECT_EQ(Bar().progressBar->color, InfoBar::GradeColor(Grade::A));

    DataManager::IsMobileVersion = true;
    LevelLoader::Instance().RestartLevel();
    ASSERT_TRUE(RunUntil([] { return !InTransition(); }));
    ASSERT_TRUE(InfoBar::Instance()) << "registered before it switched off";
    EXPECT_FALSE(Bar().GetObject().ActiveSelf());
    EXPECT_FALSE(Status::Instance()->GetObject().ActiveSelf());
    EXPECT_TRUE(Engine().Find("MobileGameUI"));
}

}  // namespace
}  // namespace level_testing
