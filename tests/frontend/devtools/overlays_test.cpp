// The development overlays, the start scene and the test scene.

#include <memory>

#include "data/songs/song.h"
#include "data/songs/song_pack.h"
#include "devtools_fixture.h"
#include "engine/ui/text.h"
#include "frontend/devtools/debug_overlays.h"
#include "frontend/devtools/delete_me_please.h"
#include "frontend/devtools/start_debug_menu.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/loader/level_loader.h"

namespace devtools_test {
namespace {

TEST(DebugText, FillsTheBeatBarOneTenthAtATime) {
    const struct {
        float beat;
        const char* expected;
    } cases[] = {{12.35f, "Beat : 12 ----......"},
                 {0, "Beat : 0 .........."},
                 {3.99f, "Beat : 3 ----------"},
                 {7.05f, "Beat : 7 -........."}};
    for (const auto& [beat, expected] : cases)
        EXPECT_EQ(DebugText::BeatLine(beat, beat - static_cast<float>(static_cast<int>(beat))), expected)
            << beat;
    // Two decimals, rounded and not cut, so 59.996 becomes 60.00.
    EXPECT_EQ(DebugText::FpsLine(59.996f), "60.00 FPS");
}

TEST_F(DevtoolsTest, TheFrameRateOverlayAveragesOverItsInterval) {
    Open();
    engine::Object& object = Engine().CreateObject("Overlay");
    // DebugText writes its line into the Text on its own object.
    auto& text = object.AddComponent<engine::Text>();
    auto& overlay = object.AddComponent<DebugText>();
    host->StepSeconds(0.3);
    EXPECT_EQ(text.text, "0.00 FPS");  // no song clock here, and no average yet
    // The average appears between 0.3 and 0.6 seconds, so the first check falls before the
    // interval ends and this step carries the clock past it.
    host->StepSeconds(0.3);
    EXPECT_NEAR(overlay.Fps(), 60, 0.5);
    EXPECT_EQ(text.text, DebugText::FpsLine(overlay.Fps()));
}

TEST_F(DevtoolsTest, TheSaveOverlayListsTheUnlockedSongsByTitle) {
    Open();
    // One id the catalogue knows and one it lacks: the first is listed by its title, the second by
    // its bare id with a note.
    Data().Save().Current->ArcadeSongsUnlocked = {"marmite", "nosuchsong"};
    EXPECT_EQ(SaveDebugText::Describe(),
              "Current Save Description\n========================\n# Songs Unlocked\n" +
                  SongsDatabase::FindSong("marmite")->Title + "\nnosuchsong (not in the catalogue)\n");
}

TEST_F(DevtoolsTest, TheOverlayHolderRemovesItselfAfterItsFirstFrame) {
    Open();
    engine::Object& holder = Engine().CreateObject("Holder");
    holder.AddComponent<DebugManager>();
    // The child shows that removing the holder takes the overlays under it along.
    holder.Child("Overlay");
    host->StepFrame();
    EXPECT_EQ(Engine().Find("Holder"), nullptr);
    EXPECT_EQ(Engine().Find("Overlay"), nullptr);
}

TEST_F(DevtoolsTest, TheStartSceneChoosesWhereTicksStartAndGoesStraightOn) {
    Open();
    // New runs first, so the second pass proves that Classic writes 0 over the 1 and does not
    // merely leave a default.
    for (bool reborn : {true, false}) {
        // Each choice leaves for the first scene, so the start scene is loaded again for every
        // pass.
        Engine().LoadSceneNow(DevelopmentScenes::StartScene);
        host->StepFrame();
        StartDebugMenu& start = *Engine().FindObjectOfType<StartDebugMenu>();
        reborn ? start.New() : start.Classic();
        host->StepFrame();
        EXPECT_EQ(QUOR::Levels::LevelManager::RebornMode, reborn ? 1 : 0);
        EXPECT_EQ(SceneName(), DebugMenuManagerScene());
        EXPECT_FALSE(InTransition());  // without the scene loader
    }
}

TEST_F(DevtoolsTest, TheTestSceneRenamesACopyOfTheSongAndLoadsItsLevel) {
    Open();
    // Open does not register the level scene, and the test scene is about to load it.
    Engine().RegisterScene(LevelLoader::LevelSceneName, StandIn);
    Engine().LoadSceneNow(DevelopmentScenes::TestScene);
    // Stops just short of the change, which is due about one second in, so the song can still be
    // seen under its own id. The wait below then allows 0.2 seconds more.
    host->StepSeconds(0.9);
    const std::string first = SongPack::IncludedInBuild().front()->Song1;
    ASSERT_TRUE(Data().SongToPlay);
    EXPECT_EQ(Data().SongToPlay->Id, first);  // none chosen: the first shipped song
    EXPECT_FALSE(InTransition());
    ASSERT_TRUE(host->StepUntil([] { return Data().SongToPlay->Id == DeleteMePlease::SongIdToPlay; }, 0.2));
    EXPECT_NEAR(Engine().time.time, 1, 0.05);
    // Had the rename touched the catalogue's song and not a copy, this lookup would no longer give
    // back the same id.
    EXPECT_EQ(SongsDatabase::FindSong(first)->Id, first);  // the catalogue keeps its entry
    // This build has no triangle transition installed: a plain load, through the loading screen.
    EXPECT_EQ(Loader::Instance().NextSceneName(), std::optional<std::string>(LevelLoader::LevelSceneName));
}

}  // namespace
}  // namespace devtools_test
