// What a map point plays: its song on either path, the point the overlay reads on the weekly path, its
// effect icons, its result badge, and the level it starts.

#include "frontend/hub/map/map_point_result.h"
#include "gameplay/loader/loader.h"
#include "map_fixture.h"

namespace map_test {
namespace {

// The order is the rule here: WeekIs puts entry 0 into weekly song 1, so weekly point 2 plays
// entry 1, "megalonaan", and weekly point 5 plays entry 4, "makingmusic".
const std::array<std::string, 5> kWeek = {"powerwithouttheprice", "megalonaan", "korobeiniki", "naive",
                                          "makingmusic"};

// FiveWorlds(11) gives 11 regions of 5 points, the full 55 challenges. WeekIs may run before the
// map is opened because its session object is kept across scene loads.
TEST_F(MapTest, APointPlaysItsChallengeSongOrTheWeeksSong) {
    WeekIs(kWeek);
    OpenSmallMap(FiveWorlds(11));
    // The first point, a point of the second region and the last one. Challenge 7 sits at index 6
    // and must carry level variation 11.
    for (const int n : {1, 7, 55}) {
        const MapPoint& point = *Map().MapPoints()[static_cast<size_t>(n - 1)];
        EXPECT_EQ(point.SongIdToPlay(), ClassicSong(n)) << n;
        EXPECT_EQ(static_cast<int>(point.GetLevelVariation()), n + 4);
    }
    EXPECT_EQ(Map().MapPoints()[6]->ChallengeName(), "");  // "challenge7": this scene has no text table

    // On the weekly path the overlay reads the Classic point of the same number, which plays weekly song 2.
    Data().CurrentMapPath = MapPath::WeeklyFreeSongs;
    // The argument is a 0-based index, so 1 selects the second weekly point. SelectedMapPoint
    // answers with the Classic object of that number, while Point(4) further down reads the weekly
    // object itself; both must look the song up through the current path.
    Map().GoToChallengeImmediate(1);
    MapPoint& selected = Map().SelectedMapPoint();
    EXPECT_EQ(&selected, Map().MapPoints()[1].Get());
    EXPECT_EQ(selected.ChallengeCount(), 2);
    EXPECT_EQ(selected.SongIdToPlay(), "megalonaan");
    EXPECT_EQ(Point(4).SongIdToPlay(), "makingmusic");
}

// The numbering gives this small map challenges 1 to 3, so 56, one past the last of the 55
// challenges, has to be set by hand. A Classic number without a song throws, whereas a weekly
// point without a session gives an empty id.
TEST_F(MapTest, APointOutsideTheSongTableHasNoSong) {
    OpenSmallMap({{0, {0, 2, 4}}});
    Map().MapPoints()[2]->SetChallengeCount(56);
    EXPECT_THROW((void)Map().MapPoints()[2]->SongIdToPlay(), std::out_of_range);
    // Without a session the week is unknown.
    Data().CurrentMapPath = MapPath::WeeklyFreeSongs;
    EXPECT_EQ(Point(0).SongIdToPlay(), "");
}

TEST_F(MapTest, ThePhoneIconsFallBackToTheFirstSet) {
    OpenSmallMap({{0, {0}}});
    MapPoint& point = *Map().MapPoints()[0];
    const engine::Sprite* zoom = engine::Sprites::Get("map/effect_zoom");
    const engine::Sprite* glitch = engine::Sprites::Get("map/effect_glitch");
    point.effectIcons = {zoom, glitch};
    EXPECT_EQ(point.EffectIcons(), point.effectIcons);
    point.mobileEffectIcons = {glitch};
    EXPECT_EQ(point.EffectIcons(), point.mobileEffectIcons);
    // The flag is static and would carry over into later tests, so it is set back to true at the
    // end. The checks in between are EXPECTs, which do not leave the test early, so that line is
    // reached even when one of them fails.
    DataManager::IsMobileVersion = false;
    EXPECT_EQ(point.EffectIcons(), point.effectIcons);
    DataManager::IsMobileVersion = true;
}

TEST_F(MapTest, ValidatingStartsThePointsLevel) {
    // Songs shipped with the game, so that the level loads without a download.
    WeekIs({"yourewelcome", "iamready", "magicalflute", "matriarchy", "runningthroughfields"});
    const struct {
        MapPath path;
        int index;
        std::string song;
    } cases[] = {{MapPath::Classic, 3, ClassicSong(4)}, {MapPath::WeeklyFreeSongs, 2, "magicalflute"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.song);
        Data().CurrentMapPath = c.path;
        // The map is opened again for each case, since the case before it ended in the level
        // scene, and after the path is set, since the selection restored at the start depends on
        // it.
        OpenSmallMap(FiveWorlds(3));
        Map().GoToChallengeImmediate(c.index);
        Point(c.index).Validate();
        EXPECT_EQ(Data().CurrentChallenge, c.index + 1);
        // The variation follows the point's number on both paths: index 3 is challenge 4 and
        // variation 8, index 2 is weekly point 3 and variation 7. The path changes the song, not
        // the variation.
        EXPECT_EQ(static_cast<int>(RpgIsoLevelManager::CurrentLevelVariation()), c.index + 5);
        ASSERT_NE(Data().SongToPlay, nullptr);
        EXPECT_EQ(Data().SongToPlay->Id, c.song);
        EXPECT_TRUE(Loader::Instance().IsInTransition());
        // Waits up to 10 seconds for the level scene to be active and the transition to be over.
        // Without this the next case would open its map while the loader is still at work.
        ASSERT_TRUE(host.StepUntil(
            [&] {
                return Engine().ActiveScene().Name() == LevelLoader::LevelSceneName &&
                       !Loader::Instance().IsInTransition();
            },
            10));
    }
}

TEST_F(MapTest, AWeeklySongTheCatalogueLacksGivesNoSong) {
    WeekIs({"nosuchsong", "megalonaan", "korobeiniki", "naive", "makingmusic"});
    Data().CurrentMapPath = MapPath::WeeklyFreeSongs;
    OpenSmallMap(FiveWorlds(1));
    Point(0).Validate();
    EXPECT_EQ(Data().SongToPlay, nullptr);
}

TEST_F(MapTest, TheBadgeShowsTheResultOfTheMode) {
    OpenSmallMap(FiveWorlds(1));
    auto& save = *Data().Save().Current;
    const MapPoint& first = *Map().MapPoints()[0];
    const MapPoint& second = *Map().MapPoints()[1];
    // The stats are keyed by the 1-based challenge number. Two of the three difficulties are
    // cleared, which gives the badge ending in 2; challenge 2 has no entry and so no badge in
    // Challenge mode, although it has an Arcade score.
    save.ChallengeStats[1] = LevelValidation(true, true, false);
    save.RegisterScore(ClassicSong(1), Difficulty::Easy, 0.99, Grade::S);
    save.RegisterScore(ClassicSong(1), Difficulty::Hard, 0.7, Grade::C);
    save.RegisterScore(ClassicSong(2), Difficulty::Normal, 0.5, Grade::D);
    const struct {
        DataManager::GameMode mode;
        const MapPoint* point;
        std::string badge;
    } cases[] = {
        {DataManager::GameMode::Challenge, &first, "map/result_cleared_2"},
        {DataManager::GameMode::Challenge, &second, ""},
        {DataManager::GameMode::Arcade, &first, "map/result_medal_s"},  // the best of its difficulties
        {DataManager::GameMode::Arcade, &second, "map/result_medal_d"},
    };
    for (const auto& c : cases) {
        Data().CurrentGameMode = c.mode;
        EXPECT_EQ(MapPointResult::BadgeFor(*c.point), c.badge) << static_cast<int>(c.mode);
    }
}

}  // namespace
}  // namespace map_test
