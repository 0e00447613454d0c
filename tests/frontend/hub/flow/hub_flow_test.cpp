// The hub's two state machines in the assembled hub scene: the start screen, the world previews, the map,
// the openings, validation with and without a download, and what a transition refuses.

#include <string>

#include "data/songs/song.h"
#include "data/songs/song_pack.h"
#include "engine/ui/rect_transform.h"
#include "frontend/hub/map/zadd_selecter.h"
#include "frontend/hub/overlay/difficulty_box.h"
#include "frontend/hub/overlay/download_song_menu_manager.h"
#include "frontend/hub/overlay/songs_box.h"
#include "frontend/hub/overlay/world_preview.h"
#include "frontend/hub/settings/mobile_settings_manager.h"
#include "frontend/hub/start/start_buttons.h"
#include "hub_fixture.h"

namespace hub_test {
namespace {

constexpr double kFrame = 1.0 / 60;

bool StartScreenShown() {
    return HubTest::Menu().startMenu && HubTest::Menu().startMenu->GetObject().ActiveSelf();
}

std::string PackAt(size_t index) {
    return SongPack::All()[index]->Id;
}

// Opens the hub, takes the Classic path and waits for the world previews.
void ToWorlds(HubTest& t) {
    ASSERT_TRUE(t.OpenHub());
    ASSERT_TRUE(t.Settle());
    t.TakePath(MapPath::Classic);
    ASSERT_TRUE(t.host.StepUntil([] { return HubTest::Ui().CurrentState() == UiState::WorldPreviews; }, 3));
}

TEST_F(HubTest, FirstArrivalOpensOnTheStartScreenAfterTheBackdropFades) {
    ASSERT_TRUE(OpenHub());
    // The fade into the hub is over: the music is up and the king's backdrop begins to fade.
    Step(2 * kFrame);
    const auto music = host.Mixer().ControllerState("PlaylistControllerCinematicMain");
    ASSERT_TRUE(music);
    EXPECT_EQ(music->playlist, "Map");
    EXPECT_TRUE(music->playing);
    EXPECT_FLOAT_EQ(music->volume, 1);
    EXPECT_EQ(Menu().CurrentState(), MenuState::Transition);
    EXPECT_TRUE(Menu().background->GetObject().ActiveSelf());
    EXPECT_FALSE(StartScreenShown());

    Step(0.9);
    EXPECT_EQ(Menu().CurrentState(), MenuState::Transition);
    Step(0.15);
    EXPECT_EQ(Menu().CurrentState(), MenuState::StartScreen);
    EXPECT_TRUE(StartScreenShown());
    EXPECT_EQ(Ui().CurrentState(), UiState::Transition);
    EXPECT_FLOAT_EQ(Divisor(), HubImageSteps::BlurredDivisor);  // the map waits behind big pixels
}

TEST_F(HubTest, AWorldValidatedRevealsTheMapOnItsFirstPoint) {
    ToWorlds(*this);
    EXPECT_EQ(Ui()._currentSongPackId, PackAt(0));
    EXPECT_FALSE(EffectsOn());
    EXPECT_TRUE(Ui().ShowWorldPreview());
    EXPECT_EQ(Menu().CurrentState(), MenuState::Transition);  // the overlay is in use

    Ui().Next();
    Ui().Next();
    ASSERT_EQ(Ui()._currentSongPackId, PackAt(2));
    Ui().Validate(false);
    // The point is selected and the marker turned before anything is seen.
    EXPECT_EQ(Map().ChallengeIndex(), 10);
    EXPECT_EQ(ZaddSelecter::Instance()->CurrentDirection(), Direction8::UpRight);
    EXPECT_EQ(Ui().CurrentState(), UiState::Transition);

    Step(0.6);  // covered: the world preview gives way to the map
    EXPECT_FALSE(Ui().ShowWorldPreview());
    EXPECT_TRUE(EffectsOn());
    Step(0.75);
    EXPECT_EQ(Ui().CurrentState(), UiState::Transition);
    Step(0.1);
    EXPECT_EQ(Ui().CurrentState(), UiState::Map);
    // Every reveal ends sharp, unzoomed and clear, with the effects off.
    EXPECT_FLOAT_EQ(Divisor(), HubImageSteps::SharpDivisor);
    EXPECT_FLOAT_EQ(Crop(), 0);
    EXPECT_FLOAT_EQ(Hover(), 0);
    EXPECT_FALSE(EffectsOn());
    EXPECT_TRUE(Ui().ShowDifficultyBox());
    EXPECT_TRUE(Ui().ShowSongTitle());
    EXPECT_FALSE(Ui().ShowSongsBox());
}

TEST_F(HubTest, TheSettingsOpenAndCloseATenthAfterThePressAndRefuseTheOverlayMeanwhile) {
    ASSERT_TRUE(OpenHub());
    ASSERT_TRUE(Settle());
    auto settingsShown = [] { return Menu().settingsMenu->GetObject().ActiveSelf(); };
    Menu().GoToSettings();
    TakePath(MapPath::Classic);  // refused: the start screen is changing
    Step(0.08);
    EXPECT_EQ(Menu().CurrentState(), MenuState::Transition);
    EXPECT_FALSE(settingsShown());
    Step(0.04);
    EXPECT_EQ(Menu().CurrentState(), MenuState::Settings);
    EXPECT_TRUE(settingsShown());
    EXPECT_FALSE(StartScreenShown());

    Menu().GoToStartScreen();
    Step(0.12);
    EXPECT_EQ(Menu().CurrentState(), MenuState::StartScreen);
    EXPECT_FALSE(settingsShown());
    EXPECT_TRUE(StartScreenShown());
    EXPECT_EQ(Ui().CurrentState(), UiState::Transition);  // the overlay was never opened
    Step(1.5);
    EXPECT_EQ(Ui().CurrentState(), UiState::Transition);
}

TEST_F(HubTest, WorldArrowsStopAtBothEnds) {
    ToWorlds(*this);
    const size_t last = SongPack::All().size() - 1;
    Ui().Previous();
    EXPECT_EQ(Ui()._currentSongPackId, PackAt(0));
    for (size_t i = 0; i < last + 2; ++i) Ui().Next();
    EXPECT_EQ(Ui()._currentSongPackId, PackAt(last));
    Ui().Previous();
    EXPECT_EQ(Ui()._currentSongPackId, PackAt(last - 1));
}

TEST_F(HubTest, PressesDuringATransitionAreIgnored) {
    ASSERT_TRUE(OpenHub());
    ASSERT_TRUE(Settle());
    TakePath(MapPath::Classic);
    Menu().GoToChickenUI();  // a second press of a path button
    Step(1.45);
    ASSERT_EQ(Ui().CurrentState(), UiState::WorldPreviews);

    Ui().Validate(false);
    Ui().Validate(false);
    Ui().Next();
    Ui().Back();
    Ui().Previous();
    Step(1.45);
    EXPECT_EQ(Ui().CurrentState(), UiState::Map);
    EXPECT_EQ(Map().ChallengeIndex(), 0);
    EXPECT_EQ(Menu().CurrentState(), MenuState::Transition);
}

TEST_F(HubTest, BackFromTheMapGoesToTheWorldsOnTheClassicPath) {
    ToWorlds(*this);
    Ui().Next();
    Ui().Validate(false);
    Step(1.45);
    ASSERT_EQ(Ui().CurrentState(), UiState::Map);
    for (int i = 0; i < 5; ++i) Ui().Next();  // into the third world
    ASSERT_EQ(Map().ChallengeIndex(), 10);

    Ui().Back();
    Step(1.35);
    EXPECT_EQ(Ui().CurrentState(), UiState::Transition);
    Step(0.1);
    EXPECT_EQ(Ui().CurrentState(), UiState::WorldPreviews);
    EXPECT_EQ(Ui()._currentSongPackId, PackAt(2));  // the world of the selected point
    EXPECT_TRUE(Ui().ShowSongsBox());
    EXPECT_FALSE(Ui().ShowDifficultyBox());
    EXPECT_FLOAT_EQ(Divisor(), HubImageSteps::BlurredDivisor);
    EXPECT_FALSE(EffectsOn());
}

TEST_F(HubTest, TheWeeklyPathOpensOnItsFirstPointAndBackLeadsToTheStartScreen) {
    ASSERT_TRUE(OpenHub());
    ASSERT_TRUE(Settle());
    WeekIs({ClassicSong(6), ClassicSong(12), ClassicSong(18), ClassicSong(24), ClassicSong(30)});
    TakePath(MapPath::WeeklyFreeSongs);
    Step(1.45);
    ASSERT_EQ(Ui().CurrentState(), UiState::Map);
    EXPECT_EQ(Map().ChallengeIndex(), 0);
    EXPECT_EQ(Map().SelectedMapPoint().SongIdToPlay(), ClassicSong(6));
    for (int i = 0; i < 6; ++i) Ui().Next();
    EXPECT_EQ(Map().ChallengeIndex(), 4);  // the week has five points

    Ui().Back();
    Step(1.65);
    EXPECT_FALSE(StartScreenShown());
    Step(0.1);
    EXPECT_EQ(Menu().CurrentState(), MenuState::StartScreen);
    EXPECT_TRUE(StartScreenShown());
    EXPECT_EQ(Ui().CurrentState(), UiState::Transition);
    EXPECT_FALSE(Ui().ShowWorldPreview());
}

TEST_F(HubTest, BackFromALevelTheMapIsRevealedOnThePointJustPlayed) {
    ASSERT_TRUE(ReturnFromLevel(12));
    // Black until the reveal, which starts only now that the fade is over.
    EXPECT_FLOAT_EQ(Hover(), 1);
    EXPECT_EQ(Map().ChallengeIndex(), 11);
    EXPECT_EQ(Ui()._currentSongPackId, PackAt(2));
    Step(0.75);
    EXPECT_EQ(Ui().CurrentState(), UiState::Transition);
    Step(0.1);
    EXPECT_EQ(Ui().CurrentState(), UiState::Map);
    EXPECT_FLOAT_EQ(Hover(), 0);
    EXPECT_FALSE(StartScreenShown());
    EXPECT_EQ(Menu().CurrentState(), MenuState::Transition);
}

TEST_F(HubTest, AShippedSongStartsItsLevel) {
    ASSERT_TRUE(ReturnFromLevel(2));
    ASSERT_TRUE(Settle());
    ASSERT_EQ(Ui().CurrentState(), UiState::Map);
    Ui().Validate(false);
    EXPECT_EQ(Ui().CurrentState(), UiState::Transition);
    ASSERT_TRUE(
        host.StepUntil([&] { return SceneName() == LevelLoader::LevelSceneName && !InTransition(); }, 10));
    EXPECT_EQ(Data().CurrentChallenge, 2);
    ASSERT_TRUE(Data().SongToPlay);
    EXPECT_EQ(Data().SongToPlay->Id, ClassicSong(2));
}

TEST_F(HubTest, ASongToDownloadWaitsUnderTheDownloadOverlayAndACancelGivesTheMapBack) {
    ASSERT_TRUE(ReturnFromLevel(7));  // the second world is not shipped
    ASSERT_TRUE(Settle());
    Ui().Validate(false);
    DownloadSongMenuManager& download = *DownloadSongMenuManager::Instance();
    ASSERT_TRUE(download.SongToDownload());
    EXPECT_EQ(download.SongToDownload()->Id, ClassicSong(7));
    Step(1);
    // Nothing listens at the backend: the overlay shows the error; the map's boxes wait under it.
    EXPECT_EQ(Ui().CurrentState(), UiState::Transition);
    EXPECT_TRUE(Ui().ShowDifficultyBox());
    EXPECT_EQ(SceneName(), ChallengeMapSelectScene::Name);

    download.Back();
    Step(0.15);
    EXPECT_EQ(Ui().CurrentState(), UiState::Map);
    EXPECT_EQ(Map().ChallengeIndex(), 6);
    Ui().Next();
    EXPECT_EQ(Map().ChallengeIndex(), 7);  // the map takes presses again
}

TEST_F(HubTest, APointWhoseSongTheCatalogueLacksCannotBeStarted) {
    ASSERT_TRUE(OpenHub());
    ASSERT_TRUE(Settle());
    WeekIs({"nosuchsong", ClassicSong(2), ClassicSong(3), ClassicSong(4), ClassicSong(5)});
    TakePath(MapPath::WeeklyFreeSongs);
    Step(1.45);
    ASSERT_EQ(Ui().CurrentState(), UiState::Map);
    Ui().Validate(false);
    Step(0.5);
    EXPECT_EQ(Ui().CurrentState(), UiState::Map);
    EXPECT_FALSE(InTransition());
    Ui().Next();
    Ui().Validate(false);
    EXPECT_EQ(Ui().CurrentState(), UiState::Transition);  // the next point's song is there
}

TEST_F(HubTest, DifficultyIsChosenInMemoryUntilTheNextSave) {
    ASSERT_TRUE(ReturnFromLevel(1));
    ASSERT_TRUE(Settle());
    Ui().ChangeDifficulty(Difficulty::Hard);
    EXPECT_EQ(Data().Save().Current->Preferences.Difficulty, Difficulty::Hard);
    EXPECT_FALSE(fs::exists(user / "auto.sav"));
}

TEST_F(HubTest, CancelQuitsFromTheStartScreenAndGoesBackOneLevelInTheOverlay) {
    ToWorlds(*this);
    host.KeyPress("Escape");
    host.StepFrame();
    host.StepFrame();
    EXPECT_FALSE(Engine().QuitRequested());
    EXPECT_EQ(Ui().CurrentState(), UiState::Transition);  // on its way back to the start screen
    Step(1.5);
    ASSERT_EQ(Menu().CurrentState(), MenuState::StartScreen);

    host.KeyPress("Escape");
    host.StepFrame();
    host.StepFrame();
    EXPECT_TRUE(Engine().QuitRequested());
}

TEST_F(HubTest, NoPressActsWhileTheSceneLoaderRunsATransition) {
    ASSERT_TRUE(OpenHub());
    ASSERT_TRUE(Settle());
    Loader::Instance().LoadScene(LevelLoader::LevelSceneName, std::make_unique<FadeColorEffect>());
    host.KeyPress("Escape");
    host.StepFrame();
    host.StepFrame();
    EXPECT_FALSE(Engine().QuitRequested());
}

}  // namespace
}  // namespace hub_test
