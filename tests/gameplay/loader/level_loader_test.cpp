/*
 * Runs the level loader against a scratch content folder and checks which scene a request ends on,
 * what happens to the song bundles on the way, and how the song, game mode and variation steer the
 * routing. The fixture writes the catalogue and bundles to disk and installs its variation table,
 * and tests then choose a song through the shared DataManager before asking for a scene. A request
 * only starts a transition, so tests step the host until it ends before they look at the result.
 * TearDown undoes the global installs because they outlive a single test.
 */
#include "gameplay/loader/level_loader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "data/songs/song.h"
#include "data/songs/songs_database.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/resources.h"
#include "engine/assets/test_files.h"
#include "gameplay/loader/level_variations.h"
#include "loader_fixture.h"

namespace {

namespace fs = std::filesystem;
using Status = Loader::LoadingStatus;

// Challenges 1 to 4 with "twice" listed under two variations.
class FakeVariations : public LevelVariations {
public:
    // "twice" stands at 6 and again at 8, so a lookup that took the last match would show up as 8
    // instead of 6. "major9" is in the catalogue but not here, which makes it the song that needs
    // a drawn variation.
    std::vector<std::pair<int, std::string>> songs{{5, "first"}, {6, "twice"}, {7, "third"}, {8, "twice"}};
    int current = 0;
    // The span points into the vector, so the table must not grow or shrink while a caller still
    // holds it.
    std::span<const std::pair<int, std::string>> ChallengeSongs() const override { return songs; }
    int CurrentLevelVariation() const override { return current; }
    void SetCurrentLevelVariation(int variation) override { current = variation; }
};

// The level scene and a catalogue of shipped songs in a scratch content folder that reuses the baked art.
struct LevelLoaderTest : loader_test::LoaderTest {
    // Declaration order matters: content is built from folder, and the initializer of contentDir
    // uses content. Destruction runs backwards, so both environment guards go before the folder
    // does.
    testing_files::TempFolder folder;
    fs::path content = folder / "content";
    testing_files::ScopedEnv dataDir{"QUOR_DATA_DIR", (folder / "user").string()};
    // ScratchContent() is evaluated before the guard is constructed, so it asks for the content
    // root while the variable still has its former value and finds the baked art there.
    testing_files::ScopedEnv contentDir{"QUOR_CONTENT_DIR", ScratchContent()};
    FakeVariations variations;

    std::string ScratchContent() {
        fs::create_directories(content);
        const fs::path baked = engine::Resources::ContentRoot();
        // Only these read-only folders are linked; resources and bundles stay real scratch
        // folders, so the fixture's writes never reach the baked content. The link targets are
        // absolute because a relative target would be resolved from the folder holding the link. A
        // folder that was not baked is skipped.
        for (const char* sub : {"atlases", "fonts", "shaders", "text"})
            if (fs::exists(baked / sub))
                fs::create_directory_symlink(fs::absolute(baked / sub), content / sub);
        return content.string();
    }

    void SetUp() override {
        LoaderTest::SetUp();
        Engine().RegisterScene(LevelLoader::LevelSceneName, [this](engine::Scene& scene) {
            // The count lets a test prove that the level scene was never built, which the final
            // scene name alone would not show.
            ++loads[LevelLoader::LevelSceneName];
            loader_test::AddCamera(scene, "Zidezor Camera", false);
        });
        LevelVariations::Install(&variations);
        SongsDatabase::Reset();
        WriteCatalogue({"first", "twice", "major9", "tolvane", "mountainstage"});
        // The two remaining catalogue songs are only looked up or routed to; no test runs a
        // transition with them, so they need no bundle.
        for (const char* id : {"first", "twice", "major9"}) WriteShippedBundle(id);
        Data().MenuToUse = DataManager::Menu::Challenge;
    }
    void TearDown() override {
        LevelVariations::Install(nullptr);
        // A test's factory may capture its own local variables by reference, so it has to be
        // dropped once the test body has ended.
        LevelLoader::SetTrianglesEffectFactory(nullptr);
        engine::AssetBundle::UnloadAll();
        SongsDatabase::Reset();
        DataManager::Reset();
        LoaderTest::TearDown();
    }

    static DataManager& Data() { return DataManager::Instance(); }
    void WriteCatalogue(const std::vector<std::string>& ids) {
        nlohmann::json list = nlohmann::json::array(), crc = nlohmann::json::object();
        for (const auto& id : ids) {
            list.push_back({{"Id", id}, {"Title", id}, {"Artist", "Quor"}, {"Albums", {"pack1"}}});
            // The key repeats the bundle's file name, so both must change together.
            crc["song-" + id] = "00112233445566778899aabbccddeeff";
        }
        testing_files::WriteFile(content / "resources" / "songs.json", list.dump());
        testing_files::WriteFile(content / "resources" / "crc.json", crc.dump());
    }
    void WriteShippedBundle(const std::string& id) {
        // For "first" this gives the file bundles/song-first, holding songs/first/first.sheet.txt.
        testing_files::WriteArchive(content / "bundles" / ("song-" + id),
                                    {{"songs/" + id + "/" + id + ".sheet.txt", "A Song\n@" + id + "\n"}});
    }
    // Returns the same shared object that SongToPlay holds, so a test can watch its Bundle change
    // as the loader works.
    std::shared_ptr<Song> Choose(const std::string& id) {
        Data().SongToPlay = SongsDatabase::FindSong(id);
        return Data().SongToPlay;
    }
};

}  // namespace

// From the hub: the bundles in memory go, the song's bundle is loaded while the loading screen is shown, and
// the level scene follows.
TEST_F(LevelLoaderTest, ALevelLoadsWithItsSongsBundle) {
    std::shared_ptr<Song> other = SongsDatabase::FindSong("twice");
    other->Bundle = engine::AssetBundle::LoadFromFile(other->BundleLocalPath());
    ASSERT_TRUE(other->Bundle);
    std::shared_ptr<Song> song = Choose("first");

    LevelLoader::Instance().LoadLevelChallenge();
    // No frame has been stepped yet, so the unloading must happen within the call itself.
    EXPECT_FALSE(other->Bundle) << "every bundle in memory is unloaded first";
    bool loadedBeforeTheLevel = false;
    ASSERT_TRUE(host.StepUntil(
        [&] {
            // Latches the one moment of interest: the bundle present while the loading scene is
            // still up. Checking only at the end could not tell this from a load made after the
            // level appeared.
            if (SceneName() == Loader::LoadingSceneName && song->Bundle) loadedBeforeTheLevel = true;
            return SceneName() == LevelLoader::LevelSceneName && !GetLoader().IsInTransition();
        },
        10));
    EXPECT_TRUE(loadedBeforeTheLevel);
    EXPECT_TRUE(song->Bundle);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
}

// A song whose bundle cannot be brought into memory does not start: the reason is logged and the transition
// ends on the hub instead, with the game usable.
TEST_F(LevelLoaderTest, ALevelWhoseBundleCannotLoadReturnsToTheHub) {
    // Built by hand with the album of the catalogue songs, but no bundle file is ever written for
    // it.
    auto lost = std::make_shared<Song>();
    lost->Id = "lost";
    lost->Albums = {"pack1"};
    Data().SongToPlay = lost;
    LevelLoader::Instance().LoadLevelChallenge();
    ASSERT_TRUE(RunTransition());
    EXPECT_EQ(SceneName(), LevelLoader::HubSceneName);
    EXPECT_EQ(loads[LevelLoader::LevelSceneName], 0);
    EXPECT_TRUE(testing_files::Logged(engine::LogLevel::Error, {"\"lost\"", "can't start"}));
    host.StepFrame();
    EXPECT_FALSE(host.GetInput().ignoreAll);
}

// A request while a transition runs changes nothing, the bundles in memory included; a missing scene
// unloads nothing either.
TEST_F(LevelLoaderTest, ARefusedRequestKeepsTheBundles) {
    std::shared_ptr<Song> song = Choose("first");
    LevelLoader::Instance().LoadLevelChallenge();
    ASSERT_TRUE(RunTransition());
    ASSERT_TRUE(song->Bundle);

    // A plain transition to another scene, stepped one frame so that it is under way when the
    // restart is asked for.
    GetLoader().LoadScene("Other", std::make_unique<FadeColorEffect>());
    host.StepFrame();
    LevelLoader::Instance().RestartLevel();
    EXPECT_TRUE(song->Bundle) << "during a transition";
    ASSERT_TRUE(RunTransition());
    // The refused restart is dropped and not queued: the first transition still ends on its own
    // scene.
    EXPECT_EQ(SceneName(), "Other");

    LevelLoader::Instance().LoadScene(std::make_unique<FadeColorEffect>(), "Nowhere");
    EXPECT_TRUE(song->Bundle) << "to a missing scene";
    EXPECT_TRUE(testing_files::Logged(engine::LogLevel::Error, {"\"Nowhere\""}));
    EXPECT_FALSE(GetLoader().IsInTransition());
}

// With no song chosen the scene loads without a bundle step, and nothing is logged.
TEST_F(LevelLoaderTest, WithoutASongTheSceneLoadsWithoutABundleStep) {
    ASSERT_FALSE(Data().SongToPlay);
    LevelLoader::Instance().LoadLevelChallenge();
    ASSERT_TRUE(RunTransition());
    EXPECT_EQ(SceneName(), LevelLoader::LevelSceneName);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
}

// Restarts: outside Challenge mode the variation follows the song (the first entry listing it, or one drawn
// from the table); in Challenge mode the variation chosen on the map stays. The cover takes 0.3 s.
TEST_F(LevelLoaderTest, RestartDerivesTheVariationOutsideChallengeMode) {
    const struct {
        DataManager::GameMode mode;
        const char* song;
        int expected;  // -1: any variation of the table
    } cases[] = {{DataManager::GameMode::Arcade, "twice", 6},
                 {DataManager::GameMode::Arcade, "first", 5},
                 {DataManager::GameMode::Arcade, "major9", -1},
                 {DataManager::GameMode::Challenge, "twice", 42}};
    for (const auto& c : cases) {
        // 42 lies outside the table's 5 to 8, so a variation left alone cannot be mistaken for a
        // derived one.
        variations.current = 42;
        Data().CurrentGameMode = c.mode;
        Choose(c.song);
        const double start = host.VirtualTime();
        LevelLoader::Instance().RestartLevel();
        if (c.expected >= 0) {
            EXPECT_EQ(variations.current, c.expected) << c.song;
        } else {
            EXPECT_TRUE(variations.current >= 5 && variations.current <= 8) << variations.current;
        }
        ASSERT_TRUE(host.StepUntil([&] { return GetLoader().status != Status::Before; }, 5));
        // The tolerance is 0.025 s, one and a half frames at 60 per second, since the status can
        // only be seen to change on a frame.
        EXPECT_NEAR(host.VirtualTime() - start, 0.3, 1.5 / 60);
        // The transition must finish before the next case, whose restart would otherwise be
        // refused.
        ASSERT_TRUE(RunTransition());
        EXPECT_EQ(SceneName(), LevelLoader::LevelSceneName);
    }
}

// The menu scene, the story chain and the triangle preset of each world, with their edges.
TEST_F(LevelLoaderTest, RoutingTablesFollowTheMenuSongAndVariation) {
    EXPECT_EQ(LevelLoader::GetSceneMenuName(DataManager::Menu::Arcade), "ArcadeMenu");
    // A value outside the known menus yields no name, not a default scene.
    EXPECT_EQ(LevelLoader::GetSceneMenuName(static_cast<DataManager::Menu>(7)), std::nullopt);
    Choose("mountainstage");
    EXPECT_EQ(LevelLoader::GetSceneMenuName(DataManager::Menu::Challenge), "LevelSelect");
    EXPECT_EQ(LevelLoader::GetSceneLevelName("korobeiniki"), "Space");
    EXPECT_EQ(LevelLoader::GetSceneLevelName("not-listed"), LevelLoader::LevelSceneName);

    // The rows sit on the borders: 9 and 10 belong to different worlds, and so do 54 and 55. Below
    // the first world, 3 has a preset of its own while 2 shares the one given for 55.
    const struct {
        int variation;
        TrianglesPreset preset;
    } presets[] = {{5, TrianglesPreset::ChallengeGreenFields}, {9, TrianglesPreset::ChallengeGreenFields},
                   {10, TrianglesPreset::ChallengeBeach},      {49, TrianglesPreset::ChallengeUrkon},
                   {54, TrianglesPreset::ChallengeLab},        {55, TrianglesPreset::ChickenArmy},
                   {3, TrianglesPreset::LongLiveTheKing},      {2, TrianglesPreset::ChickenArmy}};
    for (const auto& p : presets)
        EXPECT_EQ(LevelLoader::TrianglesPresetFor(p.variation), p.preset) << p.variation;

    std::vector<TrianglesPreset> made;
    LevelLoader::SetTrianglesEffectFactory([&](TrianglesPreset preset) {
        made.push_back(preset);
        return std::make_unique<FadeColorEffect>();
    });
    variations.current = 12;
    EXPECT_EQ(LevelLoader::Instance().GetBackgroundTrianglesEffect("Ocarina"), nullptr);
    EXPECT_NE(LevelLoader::Instance().GetBackgroundTrianglesEffect(LevelLoader::LevelSceneName), nullptr);
    // Exactly one entry also proves that the request for "Ocarina" returned null without reaching
    // the factory.
    EXPECT_EQ(made, std::vector<TrianglesPreset>{TrianglesPreset::ChallengeBeach});
}

// The story flow after a medal and after the challenge congratulations, with the pending outro cleared and
// the automatic save written in Story mode.
TEST_F(LevelLoaderTest, StoryFlowAdvancesTheChainAndClearsThePendingOutro) {
    Engine().RegisterScene(LevelLoader::MedalSceneName, [](engine::Scene&) {});
    Engine().RegisterScene(LevelLoader::CongratulationsSceneName, [](engine::Scene&) {});
    Data().CurrentGameMode = DataManager::GameMode::Story;
    // Planted so that the clearing checked below has something to clear.
    Data().Save().Current->StoryOutroToPlay = "Outro";

    // The flow depends on the scene that is active, so each step switches scene directly, without
    // a transition.
    Engine().LoadSceneNow(LevelLoader::MedalSceneName);
    Choose("major9");
    // No kinematic follows the medal, yet the call has side effects: it moves the chosen song from
    // "major9" to the next in the chain.
    EXPECT_EQ(LevelLoader::Instance().GetNextSceneKinematicName(), std::nullopt);
    EXPECT_EQ(Data().SongToPlay->Id, "tolvane");
    EXPECT_FALSE(Data().Save().Current->StoryOutroToPlay);
    EXPECT_TRUE(fs::exists(folder / "user" / "auto.sav"));

    Engine().LoadSceneNow(LevelLoader::CongratulationsSceneName);
    EXPECT_EQ(LevelLoader::Instance().GetNextSceneKinematicName(), LevelLoader::HubSceneName);
    EXPECT_FALSE(Data().PlayChallengeIntro);

    Engine().LoadSceneNow("Start");
    // The return value is the same as after the medal, so only the unchanged song tells the two
    // apart.
    EXPECT_EQ(LevelLoader::Instance().GetNextSceneKinematicName(), std::nullopt);
    EXPECT_EQ(Data().SongToPlay->Id, "tolvane") << "elsewhere nothing advances";
}
