// The hub overlay's view in the assembled hub scene: the boxes filled from the game save, the re-skin by
// game mode, the world previews' neighbours, the tabs, the arrows' bobbing, the press-down, the song preview
// and the download overlay.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "../flow/hub_fixture.h"
#include "data/saves/quor_game_save.h"
#include "data/songs/song.h"
#include "data/songs/song_pack.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "frontend/hub/flow/navigation_controls.h"
#include "frontend/hub/map/map_point.h"
#include "frontend/hub/overlay/difficulty_box.h"
#include "frontend/hub/overlay/download_song_menu_manager.h"
#include "frontend/hub/overlay/game_mode_tabs.h"
#include "frontend/hub/overlay/hub_overlay_scene.h"
#include "frontend/hub/overlay/navigation_box.h"
#include "frontend/hub/overlay/song_infos_box.h"
#include "frontend/hub/overlay/song_preview_manager.h"
#include "frontend/hub/overlay/songs_box.h"
#include "frontend/hub/overlay/world_preview.h"
#include "frontend/hub/start/hub_shaders.h"
#include "toolkit/text/glob_manager.h"

namespace hub_test {
namespace {

using Mode = DataManager::GameMode;

// The save in use, by reference, so that a test can write scores and preferences straight into it.
// The rows and boxes that UpdateView fills show such a change after the next call to it.
Kestrad::Saves::QuorGameSave& Save() {
    return *DataManager::Instance().Save().Current;
}

// The map on Classic point `challenge`, in `mode`, settled.
void OnMap(HubTest& t, int challenge, Mode mode) {
    // ASSERT_TRUE can be used here because the helper returns void; it ends the function with a
    // plain return.
    ASSERT_TRUE(t.ReturnFromLevel(challenge));
    ASSERT_TRUE(t.Settle());
    // The mode is written directly rather than through SetGameMode, so the boxes have to be
    // refreshed by hand afterwards. A test of the switch itself calls SetGameMode on top of this.
    DataManager::Instance().CurrentGameMode = mode;
    HubTest::Ui().UpdateView();
}

DifficultyBoxElement& Row(Difficulty d) {
    DifficultyBoxManager& box = *HubTest::Ui()._difficultyBoxManager;
    return d == Difficulty::Easy     ? *box.easyElement
           : d == Difficulty::Normal ? *box.normalElement
                                     : *box.hardElement;
}

// Gives the sprite as the registry holds it, looked up by name, so that it can be compared by
// pointer with what Sprites::Get returns. A disabled image and one without a sprite both count as
// showing nothing.
const engine::Sprite* Shown(const engine::Ref<engine::UiImage>& image) {
    return image->Enabled() && image->sprite ? engine::Sprites::Get(image->sprite->name) : nullptr;
}

const engine::Sprite* Medal(const char* grade) {
    return engine::Sprites::Get(std::string("hub/medal_") + grade);
}

TEST_F(HubTest, DifficultyRowsShowTheBestScoreAndItsMedalInArcadeMode) {
    OnMap(*this, 3, Mode::Arcade);
    const std::string song = ClassicSong(3);
    Save().RegisterScore(song, Difficulty::Normal, 0.987, Grade::A);
    Save().RegisterScore(song, Difficulty::Hard, 1.0, Grade::S);
    Ui().UpdateView();
    // Scores are cut down to whole percents, not rounded: 0.987 reads 98%, and 1.0 reads 100%. A
    // difficulty without a score reads "--%" and has no medal.
    const struct {
        Difficulty difficulty;
        const char* score;
        const engine::Sprite* medal;
    } cases[] = {{Difficulty::Easy, "--%", nullptr},
                 {Difficulty::Normal, "98%", Medal("a")},
                 {Difficulty::Hard, "100%", Medal("s")}};
    for (const auto& c : cases) {
        DifficultyBoxElement& row = Row(c.difficulty);
        EXPECT_TRUE(row.score->GetObject().ActiveSelf());
        EXPECT_EQ(row.score->text, c.score) << static_cast<int>(c.difficulty);
        EXPECT_EQ(Shown(row.medalContentImage), c.medal) << static_cast<int>(c.difficulty);
    }
}

TEST_F(HubTest, DifficultyRowsShowTheClearedMedalUpToTheDifficultyClearedInChallengeMode) {
    OnMap(*this, 4, Mode::Challenge);
    // The flags run Easy, Normal, Hard, and the key is the challenge number from 1. In this mode a
    // cleared row shows the "a" medal whatever the score, and the score text is switched off.
    Save().ChallengeStats[4] = LevelValidation(true, true, false);  // cleared on Normal
    Ui().UpdateView();
    EXPECT_EQ(Shown(Row(Difficulty::Easy).medalContentImage), Medal("a"));
    EXPECT_EQ(Shown(Row(Difficulty::Normal).medalContentImage), Medal("a"));
    EXPECT_EQ(Shown(Row(Difficulty::Hard).medalContentImage), nullptr);
    EXPECT_FALSE(Row(Difficulty::Easy).score->GetObject().ActiveSelf());
}

TEST_F(HubTest, TheChosenDifficultyRowIsBrightAndTheOthersVeiled) {
    OnMap(*this, 1, Mode::Arcade);
    Save().Preferences.Difficulty = Difficulty::Normal;
    // No UpdateView here: the rows pick up the chosen difficulty by themselves as frames pass, and
    // two frames are enough. The hover image is the veil, so it is active on the rows that are not
    // chosen.
    Step(2 * (1.0 / 60));
    EXPECT_TRUE(Row(Difficulty::Easy).hoverImage->GetObject().ActiveSelf());
    EXPECT_FALSE(Row(Difficulty::Normal).hoverImage->GetObject().ActiveSelf());
    EXPECT_EQ(Row(Difficulty::Hard).difficultyName->text,
              KestradToolbox::Text::GlobManager::Sub()->Get("hard"));
    EXPECT_FALSE(Row(Difficulty::Hard).difficultyName->text.empty());

    Row(Difficulty::Normal).OnPointerClick({});  // the chosen row: nothing
    EXPECT_EQ(Save().Preferences.Difficulty, Difficulty::Normal);
    Row(Difficulty::Hard).OnPointerClick({});
    EXPECT_EQ(Save().Preferences.Difficulty, Difficulty::Hard);
    Step(2 * (1.0 / 60));
    EXPECT_TRUE(Row(Difficulty::Normal).hoverImage->GetObject().ActiveSelf());
    EXPECT_FALSE(Row(Difficulty::Hard).hoverImage->GetObject().ActiveSelf());
}

TEST_F(HubTest, TheChallengeInfosNumberTheChallengeAndShowAtMostFourIcons) {
    OnMap(*this, 5, Mode::Challenge);
    SongInfosChallenge& infos = *Ui()._songInfosBoxManager->ChallengeInfos();
    MapPoint& point = Map().SelectedMapPoint();
    // The number is padded to two digits, so challenge 5 reads "05". The check that follows makes
    // sure the name is really there, as an empty one would satisfy this comparison too.
    EXPECT_EQ(infos.text->text, "05 - " + point.ChallengeName());
    EXPECT_FALSE(point.ChallengeName().empty());

    const engine::Sprite* icon = engine::Sprites::Get("hub/medal_a");  // any sprite stands for an icon
    const engine::Ref<engine::UiImage>* images[] = {&infos.icon1, &infos.icon2, &infos.icon3, &infos.icon4};
    // None, some, and more than there are images. With 6 icons, i < count holds for all four
    // images and the last two icons are left out; with 2, the third and fourth images must be
    // switched off again.
    for (const size_t count : {size_t{0}, size_t{2}, size_t{6}}) {
        point.effectIcons.assign(count, icon);
        // A filled mobile set would be shown in place of effectIcons on the phone version, so it
        // is emptied to let the icons assigned above count.
        point.mobileEffectIcons.clear();
        infos.UpdateView(point);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ((*images[i])->GetObject().ActiveSelf(), i < count) << count << " icons, icon " << i + 1;
    }
}

TEST_F(HubTest, TheSongTitleReadsArtistAndTitle) {
    OnMap(*this, 2, Mode::Arcade);
    const auto song = SongsDatabase::FindSong(ClassicSong(2));
    ASSERT_TRUE(song);
    EXPECT_EQ(Ui()._songInfosBoxManager->Title()->title->text, song->Artist + " - " + song->Title);
}

// Follows one image and one text through Arcade, Challenge and back, as samples of the lists the
// overlay re-skins. The lists are asserted non-empty first because front() is undefined on an
// empty vector.
TEST_F(HubTest, ChallengeModeSkinsTheOverlayAndArcadeModeGivesTheWorldItsOwnLookBack) {
    OnMap(*this, 1, Mode::Arcade);
    ChickenUIManager& ui = Ui();
    ui.SetCurrentState(UiState::Map);
    ASSERT_FALSE(ui.swappableImages.empty());
    ASSERT_FALSE(ui.bitmapShadowTexts.empty());
    auto palette = [&] { return ui.swappableImages.front()->material->GetTexture(HubShaders::SwapTexture); };
    auto shadow = [&] { return ui.bitmapShadowTexts.front()->material->GetColor(HubShaders::ShadowColor); };
    // An image without a material has nothing to shift its hue, so it counts as 0, the same as a
    // material that is set to no shift.
    auto hue = [&](const engine::Ref<engine::UiImage>& image) {
        return image->material ? image->material->GetFloat(HubShaders::HueShiftAmount) : 0.f;
    };
    WorldPreviewManager& preview = *ui._worldPreviewManager;
    // Challenge 1 belongs to the first world, so the look expected in Arcade mode is that of the
    // first graphics pack.
    const ChickenUIManager::WorldGraphicsPack& world = ui._worldGraphicsPacks.front();
    EXPECT_EQ(palette(), world._palette->texture.Get());

    ui.SetGameMode(Mode::Challenge, false);
    EXPECT_EQ(Data().CurrentGameMode, Mode::Challenge);
    EXPECT_TRUE(ui.glitchImageEffect->Enabled());
    EXPECT_EQ(palette(), ui._evilPalette->texture.Get());
    EXPECT_EQ(shadow(), ui._evilShadowColor);
    // The current picture and its two neighbours take the hue shift, while the border around them
    // keeps its own colours.
    for (const auto* image : {&preview._currentImage, &preview._previousImage, &preview._nextImage})
        EXPECT_FLOAT_EQ(hue(*image), WorldPreviewManager::EvilHueShift);
    EXPECT_FLOAT_EQ(hue(preview._borderImage), 0);
    Step(0.55);
    EXPECT_FALSE(ui.glitchImageEffect->Enabled());  // the burst is over

    ui.SetGameMode(Mode::Arcade, false);
    // The glitch belongs to the switch into Challenge mode; going back to Arcade must not start
    // another burst.
    EXPECT_FALSE(ui.glitchImageEffect->Enabled());
    EXPECT_EQ(palette(), world._palette->texture.Get());
    EXPECT_EQ(shadow(), world._shadowColor);
    EXPECT_FLOAT_EQ(hue(preview._currentImage), 0);
}

TEST_F(HubTest, AChallengeTabTappedDuringATransitionChangesNoModeButShowsSelected) {
    OnMap(*this, 1, Mode::Arcade);
    // In this state a tap on the tab must leave the mode alone, yet the tab still takes its
    // selected look. The look and the mode therefore disagree until the box is next refreshed.
    Ui().SetCurrentState(UiState::Transition);
    SongsBoxManager& box = *Ui()._songsBoxManager;
    box.tabChallenge->OnPointerClick({});
    EXPECT_EQ(Data().CurrentGameMode, Mode::Arcade);
    EXPECT_FLOAT_EQ(box.tabChallenge->rectTransform->Size().y, GameModeTab::SelectedHeight);
    // The top layer is the veil over a tab: fully clear on the selected one, half opaque on the
    // other.
    EXPECT_FLOAT_EQ(box.tabChallenge->topLayer->color.a, 0);
    EXPECT_FLOAT_EQ(box.tabClassic->rectTransform->Size().y, GameModeTab::UnselectedHeight);
    EXPECT_FLOAT_EQ(box.tabClassic->topLayer->color.a, 0.5f);
    // The next refresh selects the tab of the mode in force.
    box.UpdateView();
    EXPECT_FLOAT_EQ(box.tabClassic->rectTransform->Size().y, GameModeTab::SelectedHeight);
}

TEST_F(HubTest, TheEndWorldsShowTheSideViewAndNoArrowOutward) {
    ASSERT_TRUE(OpenHub());
    ASSERT_TRUE(Settle());
    TakePath(MapPath::Classic);
    ASSERT_TRUE(host.StepUntil([] { return HubTest::Ui().CurrentState() == UiState::WorldPreviews; }, 3));
    ChickenUIManager& ui = Ui();
    WorldPreviewManager& preview = *ui._worldPreviewManager;
    NavigationBoxManager& arrows = *ui._navigationBoxManager;
    // The first world has no neighbour on the left, so the side picture fills that place and the
    // arrow leading there is hidden.
    EXPECT_EQ(preview._previousImage->sprite->name, ui._sideSprite->name);
    EXPECT_FALSE(arrows.leftArrow->GetObject().ActiveSelf());
    EXPECT_TRUE(arrows.rightArrow->GetObject().ActiveSelf());
    EXPECT_EQ(ui._titleBoxManager->_title->text,
              KestradToolbox::Text::GlobManager::Main().Get(SongPack::All()[0]->Id));
    // The five rows are the world's songs.
    EXPECT_EQ(ui._songsBoxManager->songBoxElement1->SongToDisplay()->Id, SongPack::All()[0]->Song1);

    // Takes one step more than the way from the first world to the last needs, 11 steps where 10
    // would do for 11 worlds. The extra one must leave the last world in place rather than wrap
    // round or run past the end.
    for (size_t i = 0; i < SongPack::All().size(); ++i) ui.Next();
    EXPECT_EQ(preview._nextImage->sprite->name, ui._sideSprite->name);
    EXPECT_FALSE(arrows.rightArrow->GetObject().ActiveSelf());
    EXPECT_TRUE(arrows.leftArrow->GetObject().ActiveSelf());
}

// The painted view behind the previews spans the whole screen, tall or wide, shows the world chosen, takes
// the challenge mode's hue and leaves with the previews.
TEST_F(HubTest, TheBackdropCoversTheScreenWithTheCurrentWorld) {
    ASSERT_TRUE(OpenHub());
    ASSERT_TRUE(Settle());
    TakePath(MapPath::Classic);
    ASSERT_TRUE(host.StepUntil([] { return HubTest::Ui().CurrentState() == UiState::WorldPreviews; }, 3));
    ChickenUIManager& ui = Ui();
    WorldBackdrop& backdrop = *ui._worldPreviewManager->_backdrop;
    auto covered = [&] {
        // The backdrop's own rectangle serves as the screen, so the parts are measured in the same
        // layout units and not in pixels.
        const engine::Vec2 screen = backdrop.GetObject().GetComponent<engine::RectTransform>()->Size();
        std::vector<engine::UiImage*> parts{backdrop._sky.Get(), backdrop._picture.Get()};
        for (const auto& band : backdrop._ground) parts.push_back(band.Get());
        // Sweeps up from the bottom edge over the parts shown, which must meet without a gap.
        std::vector<std::pair<float, float>> spans;
        for (engine::UiImage* part : parts) {
            if (!part->GetObject().ActiveSelf()) continue;
            const auto& rect = *part->GetObject().GetComponent<engine::RectTransform>();
            // The part must reach both side edges, with its offset taken from the centre. A part
            // 600 wide and shifted by 20 covers 280 on its shorter side, enough for a screen 560
            // wide and no wider.
            if (rect.sizeDelta.x / 2 - std::abs(rect.anchoredPosition.x) < screen.x / 2) return false;
            spans.emplace_back(rect.anchoredPosition.y - rect.sizeDelta.y / 2,
                               rect.anchoredPosition.y + rect.sizeDelta.y / 2);
        }
        // Sorted by lower edge so that one pass finds a gap. Spans 0 to 300, 300 to 700 and 650 to
        // 960 raise the covered height to 300, 700 and 960; a second span starting at 310 would
        // fail.
        std::sort(spans.begin(), spans.end());
        float reached = 0;
        for (const auto& [low, high] : spans) {
            if (low > reached + 0.01f) return false;
            // A span may end below the height already covered when it lies inside an earlier one,
            // so the larger value is kept. The 0.01 allowed in both comparisons absorbs float
            // rounding where two parts meet.
            reached = std::max(reached, high);
        }
        return reached >= screen.y - 0.01f;
    };
    // Two aspect ratios, 9:16 and the longer 9:20, each upright and on its side. Two frames after
    // each resize let the layout take the new size before it is measured.
    for (const auto& [width, height] : {std::pair{540, 960}, {960, 540}, {1080, 2400}, {2400, 1080}}) {
        host.Resize(width, height);
        Step(2 * (1.0 / 60));
        EXPECT_TRUE(covered()) << width << "x" << height;
    }
    EXPECT_EQ(backdrop._picture->sprite->name, ui._worldGraphicsPacks.front()._illustration->name);
    ui.Next();
    EXPECT_EQ(backdrop._picture->sprite->name, ui._worldGraphicsPacks[1]._illustration->name);
    // The ground bands must use the texture of the picture above them, so they have to change
    // together with it when the world changes.
    EXPECT_EQ(backdrop._ground.front()->sprite->texture.Get(), backdrop._picture->sprite->texture.Get());

    ui.SetGameMode(Mode::Challenge, false);
    EXPECT_FLOAT_EQ(backdrop._picture->material->GetFloat(HubShaders::HueShiftAmount),
                    WorldPreviewManager::EvilHueShift);
    ui.SetShowWorldPreview(false);
    EXPECT_FALSE(backdrop.GetObject().ActiveSelf());
}

TEST_F(HubTest, TheWeeklyPathIsTitledAndDrawnWithTheFirstWorldsGraphics) {
    ASSERT_TRUE(OpenHub());
    ASSERT_TRUE(Settle());
    WeekIs({ClassicSong(6), ClassicSong(12), ClassicSong(18), ClassicSong(24), ClassicSong(30)});
    TakePath(MapPath::WeeklyFreeSongs);
    // Unlike the Classic path, which stops at the world previews, the weekly path leads on to the
    // map, and it must have arrived by this time.
    Step(1.45);
    ASSERT_EQ(Ui().CurrentState(), UiState::Map);
    EXPECT_EQ(Ui()._titleBoxManager->_title->text,
              KestradToolbox::Text::GlobManager::Main().Get("weeklyfreesongs"));
    EXPECT_EQ(Ui()._worldPreviewManager->_currentImage->sprite->name,
              Ui()._worldGraphicsPacks.front()._illustration->name);
    // Four steps lead from the first weekly point to the fifth, the end of the path, where the
    // arrow onward disappears.
    for (int i = 0; i < 4; ++i) Ui().Next();
    EXPECT_FALSE(Ui()._navigationBoxManager->rightArrow->GetObject().ActiveSelf());  // the fifth point
}

// The overlay notices the new screen size by itself on a later frame: the field of view goes from
// 14 to 10 and the width it remembers becomes 960.
TEST_F(HubTest, TurningThePhoneRefreshesTheFieldOfView) {
    OnMap(*this, 1, Mode::Arcade);
    EXPECT_FLOAT_EQ(Ui().mainCamera->fieldOfView, 14);
    host.Resize(960, 540);
    Step(2 * (1.0 / 60));
    EXPECT_FLOAT_EQ(Ui().mainCamera->fieldOfView, 10);
    EXPECT_EQ(Ui().lastScreenWidth, 960);
}

// On a wide screen the arrows flank the world preview in its column, and stand at the screen's edges on the
// map; a transition keeps the placement of the state before it.
TEST_F(HubTest, OnAWideScreenTheArrowsSpanTheMapAndFlankTheWorldPreview) {
    OnMap(*this, 1, Mode::Arcade);
    host.Resize(960, 540);
    Step(2 * (1.0 / 60));
    auto width = [](const engine::Component& c) {
        return c.GetObject().GetComponent<engine::RectTransform>()->Size().x;
    };
    // The overlay's own width is the measure for the box: equal to it on the map, and below 0.6 of
    // it around the preview column.
    const float screen = width(Ui());
    NavigationBoxManager& box = *Ui()._navigationBoxManager;
    EXPECT_FLOAT_EQ(width(box), screen);
    Ui().Back();
    // Back has started the way to the world previews, and 0.2 seconds later it is still under way,
    // so the box must still span the whole width.
    Step(0.2);
    EXPECT_FLOAT_EQ(width(box), screen);  // still on its way out
    ASSERT_TRUE(host.StepUntil([] { return HubTest::Ui().CurrentState() == UiState::WorldPreviews; }, 3));
    // The box is placed again on a frame after the state has changed, so one more frame runs
    // before it is measured.
    Step(1.0 / 60);
    EXPECT_LT(width(box), 0.6f * screen);
}

// InsetAt is a function of time alone, so no hub is needed. It goes straight up to 2 units and
// back within 0.4 seconds and then repeats: 0.6 is 0.2 into the second period, hence 2 again.
TEST(NavigationArrowsAnimate, BobsTwoUnitsInAtMidPeriod) {
    const struct {
        float seconds, inset;
    } cases[] = {{0, 0}, {0.1f, 1}, {0.2f, 2}, {0.3f, 1}, {0.4f, 0}, {0.6f, 2}};
    for (const auto& c : cases)
        EXPECT_NEAR(NavigationArrowsAnimate::InsetAt(c.seconds), c.inset, 1e-4) << c.seconds;
}

TEST_F(HubTest, APressDownButtonStaysDownUntilATenthAfterTheLastTap) {
    OnMap(*this, 1, Mode::Arcade);
    auto* back = Ui()._navigationBoxManager->GetObject().FindDescendant("BackButton");
    ASSERT_TRUE(back);
    ClickDownButtonAnimate& button = *back->GetComponent<ClickDownButtonAnimate>();
    const float rest = button.baseButtonPosition.y;
    auto y = [&] { return button.rectTransformButton->GetTransform().LocalPosition().y; };
    Ui().SetCurrentState(UiState::Transition);  // so that the taps go nowhere
    // The taps come at 0 and 0.05 seconds. At 0.13 the button is still down, which it would not be
    // if the first tap's release at 0.1 still counted; the second one's is due at 0.15, so at 0.17
    // the button is back at rest.
    button.PressDown();
    Step(0.05);
    button.PressDown();
    Step(0.08);
    EXPECT_FLOAT_EQ(y(), rest - ClickDownButtonAnimate::PressDepth);
    Step(0.04);
    EXPECT_FLOAT_EQ(y(), rest);
}

// The volume of the main music playlist: 1 while the music plays normally, 0 while a song preview
// takes its place.
float MusicVolume(HubTest& t) {
    return t.host.Mixer().ControllerState("PlaylistControllerCinematicMain")->volume;
}

TEST_F(HubTest, APreviewDucksTheMusicPlaysOnlyTheLastSongAskedAndAStopBringsTheMusicBack) {
    OnMap(*this, 1, Mode::Arcade);
    SongPreviewManager& preview = *SongPreviewManager::Instance();
    // Begins from silence: any preview already under way is stopped, and the 0.7 seconds give the
    // music time to return to full volume, which is asserted before the test goes on.
    preview.StopSongPreview();
    Step(0.7);
    ASSERT_FLOAT_EQ(MusicVolume(*this), 1);

    const std::string first = SongPack::All()[0]->Song2, second = SongPack::All()[0]->Song3;
    // The second song is asked for at 0.2 seconds. At 0.4 nothing plays yet, although the first
    // request is 0.4 old; at 0.55, which is 0.35 after the second request, that song is playing.
    // The first one must not start in between.
    preview.PlaySongPreview(first);
    Step(0.2);
    preview.PlaySongPreview(second);
    Step(0.2);
    EXPECT_FALSE(preview.audioSource->IsPlaying());  // the wait starts again with the second song
    Step(0.15);
    ASSERT_TRUE(preview.audioSource->IsPlaying());
    EXPECT_EQ(preview.audioSource->Clip()->name, second);
    EXPECT_FLOAT_EQ(MusicVolume(*this), 0);

    preview.PlaySongPreview(second);  // the same song: nothing restarts
    EXPECT_TRUE(preview.audioSource->IsPlaying());

    preview.StopSongPreview();
    // The song id is dropped at once, while the music needs a moment to come back, so the volume
    // is checked after a further wait.
    EXPECT_FALSE(preview.CurrentSongId());
    Step(0.65);
    EXPECT_FLOAT_EQ(MusicVolume(*this), 1);
}

TEST_F(HubTest, AStopWhileAPreviewStillWaitsDropsItsStart) {
    OnMap(*this, 1, Mode::Arcade);
    SongPreviewManager& preview = *SongPreviewManager::Instance();
    preview.StopSongPreview();
    preview.PlaySongPreview(SongPack::All()[0]->Song4);
    // Still within the wait before a preview starts, so the stop has to cancel a start that is
    // pending rather than a clip that is playing. The 0.7 seconds after it would be long enough
    // for that start to show.
    Step(0.1);
    preview.StopSongPreview();
    Step(0.7);
    EXPECT_FALSE(preview.audioSource->IsPlaying());
    EXPECT_FLOAT_EQ(MusicVolume(*this), 1);
    // Idle: a stop changes nothing and schedules nothing.
    preview.StopSongPreview();
    EXPECT_FALSE(preview.CurrentSongId());
}

TEST_F(HubTest, ASongRowTapPreviewsItsSongAndASecondTapStopsIt) {
    ASSERT_TRUE(OpenHub());
    ASSERT_TRUE(Settle());
    TakePath(MapPath::Classic);
    ASSERT_TRUE(host.StepUntil([] { return HubTest::Ui().CurrentState() == UiState::WorldPreviews; }, 3));
    SongBoxElement& row = *Ui()._songsBoxManager->songBoxElement3;
    SongPreviewManager& preview = *SongPreviewManager::Instance();
    row.OnPointerClick({});
    // The id is set by the tap itself, before any sound: the clip starts after the usual wait,
    // which 0.4 seconds covers. The second tap clears the id and silences the source with no frame
    // in between.
    EXPECT_EQ(preview.CurrentSongId(), row.SongToDisplay()->Id);
    Step(0.4);
    EXPECT_TRUE(preview.audioSource->IsPlaying());
    row.OnPointerClick({});
    EXPECT_FALSE(preview.CurrentSongId());
    EXPECT_FALSE(preview.audioSource->IsPlaying());
}

TEST_F(HubTest, AFailedDownloadShowsItsErrorUntilCancelled) {
    OnMap(*this, 7, Mode::Arcade);  // the second world is not shipped, and no backend answers
    DownloadSongMenuManager& download = *DownloadSongMenuManager::Instance();
    EXPECT_FALSE(download.downloadInfos->ActiveSelf());
    Ui().Validate(false);
    // Asserted because the song is dereferenced below to read its error. Validating a song that is
    // not on the device opens the download in place of the level.
    ASSERT_TRUE(download.SongToDownload());
    Step(1.0 / 60);
    EXPECT_TRUE(download.downloadInfos->ActiveSelf());
    EXPECT_FLOAT_EQ(download.downloadBarProgress->anchorMax.x, 0);  // no request yet: an empty bar
    // Time is given in plenty because the request has to fail first. The error then takes the
    // place of the progress bar, and the hub stays in the transition state until the player
    // cancels.
    ASSERT_TRUE(
        host.StepUntil([&] { return download.title->text == DownloadSongMenuManager::ErrorTitle; }, 20));
    EXPECT_FALSE(download.downloadBar->ActiveSelf());
    EXPECT_TRUE(download.errorText->GetObject().ActiveSelf());
    EXPECT_EQ(download.errorText->text, *download.SongToDownload()->DownloadError);
    EXPECT_EQ(Ui().CurrentState(), UiState::Transition);

    download.Back();
    download.Back();  // a second cancel while the first is pending
    // The overlay closes a moment after the cancel, not within the call. The second cancel must
    // neither disturb that nor move the hub further back than the map, where challenge 7, index 6,
    // is still selected.
    Step(0.15);
    EXPECT_FALSE(download.downloadInfos->ActiveSelf());
    EXPECT_FALSE(download.SongToDownload());
    EXPECT_EQ(Ui().CurrentState(), UiState::Map);
    EXPECT_EQ(Map().ChallengeIndex(), 6);
}

// Reads the hub's main text table straight from its asset, with no scene. The keys are five fixed
// words, the id of each song pack and challenge1 to challenge55; each is looked up in each
// supported language, and a failure names both.
TEST(HubTexts, EveryWorldAndChallengeIsNamedInTheNineLanguages) {
    const auto asset = KestradToolbox::Text::TextAsset::Load(HubOverlayScene::MainTextTable);
    ASSERT_TRUE(asset);
    const auto table = KestradToolbox::Text::Glob::FromJson(asset->text);
    std::vector<std::string> keys = {"weeklyfreesongs", "easy", "normal", "hard", "arcade"};
    for (const SongPack* pack : SongPack::All()) keys.push_back(pack->Id);
    for (int n = 1; n <= 55; ++n) keys.push_back("challenge" + std::to_string(n));
    for (const std::string& key : keys)
        for (const auto language : DataManager::SupportedLanguages)
            EXPECT_FALSE(table.Get(key, language).empty()) << key << " in " << LanguageName(language);
}

}  // namespace
}  // namespace hub_test
