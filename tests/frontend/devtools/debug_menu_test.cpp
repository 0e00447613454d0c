// The debug key, the debug menu's presets and restart, as the development build has them.

#include <algorithm>
#include <string>
#include <vector>

#include "data/songs/song_id.h"
#include "devtools_fixture.h"
#include "engine/ui/button.h"
#include "frontend/devtools/debug_menu_manager.h"
#include "gameplay/loader/fade_color_effect.h"

namespace devtools_test {
namespace {

using Preset = DebugMenuManager::Preset;

// Takes the first count entries of the menu's own list, in order, so the tests follow that list
// when it changes. Nothing checks count against the length of the list, so it must not exceed it.
std::vector<std::string> StorySongs(int count) {
    return {std::begin(DebugMenuManager::StorySongs), std::begin(DebugMenuManager::StorySongs) + count};
}

TEST_F(DevtoolsTest, TheDebugKeyExistsInDevelopmentBuildsOnly) {
    // Open and TearDown are called by hand in each pass, so the second build starts with a new
    // host and new singletons. The framework calls TearDown once more at the end.
    for (bool build : {false, true}) {
        development = build;
        Open();
        EXPECT_EQ(Engine().Find(DebugStartup::ObjectName) != nullptr, build) << build;
        host->KeyPress("F6");
        // Half a second is 30 frames at the fixture's 60 per second, so the menu had time to
        // appear in the build where it must not.
        host->StepSeconds(0.5);
        EXPECT_EQ(SceneName() == DevelopmentScenes::DebugMenu, build) << build;
        // The key object outlives the scene change.
        EXPECT_EQ(Engine().Find(DebugStartup::ObjectName) != nullptr, build) << build;
        TearDown();
    }
}

TEST_F(DevtoolsTest, TheDebugKeyWaitsForTheSceneTransitionToEnd) {
    Open();
    Loader::Instance().LoadScene("Elsewhere", std::make_unique<FadeColorEffect>());
    host->StepSeconds(0.2);
    // This press falls inside the fade and must not divert it: the fade still ends in Elsewhere.
    // The press made by OpenDebugMenu afterwards does open the menu.
    host->KeyPress("F6");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(SceneName(), "Elsewhere");
    EXPECT_TRUE(OpenDebugMenu());
}

TEST_F(DevtoolsTest, EachPresetIsWrittenAndLoadsBackAfterTheRestart) {
    const struct {
        const char* button;
        std::vector<std::string> unlocked;
        bool arcade;
    } cases[] = {{"ResetSave", {}, false},
                 {"SaveToSpace", StorySongs(11), true},
                 {"SaveToMagicalFlute", StorySongs(15), true},
                 {"SaveToEndOfStory", StorySongs(19), true}};
    // The user folder lasts for the whole test, so each pass after the first begins with the save
    // its predecessor wrote, and the preset has to replace it.
    for (const auto& c : cases) {
        Open();
        // Something to forget: a cleared challenge and a level under way.
        Data().Save().Current->ChallengeStats[3] = LevelValidation(true, false, false);
        Data().CurrentChallenge = 3;
        ASSERT_TRUE(OpenDebugMenu());
        DebugMenuManager& menu = *Engine().FindObjectOfType<DebugMenuManager>();
        // Goes through the button rather than WritePreset, so the wiring from button name to
        // preset is tested too.
        menu.standaloneCanvas->FindDescendant(c.button)->GetComponent<engine::Button>()->Click();
        ASSERT_TRUE(
            host->StepUntil([&] { return SceneName() == DebugMenuManagerScene() && !InTransition(); }, 5));
        // Read before DataManager::Reset, so the value is what the restart left in memory.
        EXPECT_EQ(Data().CurrentChallenge, 0);  // a fresh run

        DataManager::Reset();  // a fresh start reads the automatic save
        const auto& save = *Data().Save().Current;
        // Whole lists are compared, so the order of the songs counts as well as their number.
        EXPECT_EQ(save.ArcadeSongsUnlocked, c.unlocked) << c.button;
        EXPECT_EQ(save.ArcadeModeUnlocked, c.arcade) << c.button;
        EXPECT_TRUE(save.ChallengeStats.empty()) << c.button;
        EXPECT_TRUE(save.ArcadeStats.empty()) << c.button;
        TearDown();
    }
}

TEST_F(DevtoolsTest, EverythingUnlockedLeavesTheStoryStageAndTheLastWorldOut) {
    Open();
    Data().Save().Current->Preferences.Difficulty = Difficulty::Hard;  // the preferences stay
    // Called directly, with no menu and no restart, so the counters it sets can still be read from
    // memory.
    DebugMenuManager::WritePreset(Preset::SaveToEverythingUnlocked);
    // Both counters belong to DataManager and not to the save, which is why they are checked
    // before the reset.
    EXPECT_EQ(Data().RetryCount, 5);
    EXPECT_EQ(Data().LoosingInEasyCount, 5);

    DataManager::Reset();
    const auto& save = *Data().Save().Current;
    EXPECT_EQ(save.Preferences.Difficulty, Difficulty::Hard);
    EXPECT_TRUE(save.ArcadeModeUnlocked);
    ASSERT_EQ(save.ArcadeSongsUnlocked.size(), 55u);
    // The size alone would not tell which song was left out.
    EXPECT_EQ(std::count(save.ArcadeSongsUnlocked.begin(), save.ArcadeSongsUnlocked.end(), "mountainstage"),
              0);
    EXPECT_EQ(save.ArcadeStats.count("mountainstage"), 0u);
    for (std::string_view id : SongId::All) {
        if (id == SongId::MountainStage) continue;
        const std::string song(id);
        EXPECT_EQ(save.GetHighGrade(song, Difficulty::Hard), Grade::S) << song;
        EXPECT_DOUBLE_EQ(save.GetHighScore(song, Difficulty::Hard), 1.0) << song;
        // A song without statistics makes at() throw, which fails the test.
        EXPECT_EQ(save.ArcadeStats.at(song).NumberPlayed, 5) << song;
    }
    // Compares two truth values. Challenge 50 must have all three validations, while for 51 both
    // sides must be false, so any result short of all three passes.
    for (int challenge = 1; challenge <= 55; ++challenge)
        EXPECT_EQ(save.GetChallengeValidation(challenge) == LevelValidation(true, true, true),
                  challenge <= 50)
            << challenge;
    EXPECT_TRUE(save.DorvHatesYou);
    // The list has no 8, and its order matters to the comparison.
    EXPECT_EQ(save.QuillosDancesSeen, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 9, 10, 11}));
}

TEST_F(DevtoolsTest, TheRestartWaitsForTheSceneTransitionToEnd) {
    Open();
    ASSERT_TRUE(OpenDebugMenu());
    DebugMenuManager& menu = *Engine().FindObjectOfType<DebugMenuManager>();
    EXPECT_TRUE(menu.standaloneCanvas->ActiveSelf());
    EXPECT_FALSE(menu.switchCanvas->ActiveSelf());
    // No frame is stepped between this load and RestartGame, so the menu reference is still used
    // while its own scene is active.
    Loader::Instance().LoadScene("Elsewhere", std::make_unique<FadeColorEffect>());
    Data().CurrentChallenge = 9;
    menu.RestartGame();
    // A restart would have set this to 0, as the preset test shows, so the 9 proves that the call
    // did nothing.
    EXPECT_EQ(Data().CurrentChallenge, 9);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(SceneName(), "Elsewhere");
}

}  // namespace
}  // namespace devtools_test
