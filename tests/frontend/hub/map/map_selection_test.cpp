// The hub map's numbering and selection: points numbered region by region along each path, the point
// restored on the way back from a level, the steps along a path with the marker walking, and the jump of
// the world previews.

#include "map_fixture.h"

namespace map_test {
namespace {

TEST_F(MapTest, NumbersRegionsByXThenTheirPointsByX) {
    // The regions are made out of order and their points interleave in x: the region further left still
    // comes first with all its points, and points at the same x keep the order they were made in.
    OpenSmallMap({{20, {3, 1, 1}}, {0, {30, 10, 20}}});
    std::vector<std::string> order;
    for (const auto& point : Map().MapPoints())
        order.push_back(point->GetObject().name + "=" + std::to_string(point->ChallengeCount()));
    EXPECT_EQ(order, (std::vector<std::string>{"Point 1.1=1", "Point 1.2=2", "Point 1.0=3", "Point 0.1=4",
                                               "Point 0.2=5", "Point 0.0=6"}));
    ASSERT_EQ(Map().MapParts().size(), 2u);
    EXPECT_EQ(Map().MapParts()[0]->regionId, "region1");
    for (const auto& point : Map().MapPoints()) EXPECT_TRUE(point->Unlocked());
    // The weekly path is numbered on its own.
    ASSERT_EQ(Map().weeklyFreeSongsMapPoints.size(), 5u);
    EXPECT_EQ(Map().weeklyFreeSongsMapPoints[4]->ChallengeCount(), 5);
}

TEST_F(MapTest, RestoresThePointLastPlayed) {
    const std::array<std::string, 5> week = {"powerwithouttheprice", "megalonaan", "korobeiniki", "naive",
                                             "makingmusic"};
    const struct {
        const char* what;
        MapPath path;
        int challenge;           // DataManager::CurrentChallenge
        const char* songToPlay;  // none when empty
        int expected;            // 0-based index
    } cases[] = {
        {"first arrival", MapPath::Classic, 0, "", 0},
        {"back from challenge 12", MapPath::Classic, 12, "", 11},
        {"a number past the map", MapPath::Classic, 40, "", 24},
        {"first arrival on the week", MapPath::WeeklyFreeSongs, 0, "", 0},
        {"back from weekly song 3", MapPath::WeeklyFreeSongs, 3, "korobeiniki", 2},
        {"a song no longer of the week", MapPath::WeeklyFreeSongs, 2, "runningthroughfields", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Data().CurrentMapPath = c.path;
        Data().CurrentChallenge = c.challenge;
        Data().SongToPlay = *c.songToPlay ? SongsDatabase::FindSong(c.songToPlay) : nullptr;
        WeekIs(week);
        OpenSmallMap(FiveWorlds());
        EXPECT_EQ(Map().ChallengeIndex(), c.expected);
        EXPECT_EQ(YellowPoints(), std::vector<int>{c.expected});
        host.StepFrame();  // the marker's zero-length move lands on the next update
        EXPECT_FLOAT_EQ(MarkerX(), Point(c.expected).GetTransform().Position().x);
        EXPECT_FALSE(Marker().IsMoving());
    }
}

TEST_F(MapTest, NextAndPreviousWalkTheMarkerAlongThePath) {
    OpenSmallMap(FiveWorlds(1));
    host.StepFrame();
    Map().Next();
    EXPECT_EQ(Map().ChallengeIndex(), 1);
    EXPECT_EQ(YellowPoints(), std::vector<int>{1});
    EXPECT_TRUE(IsWhite(Point(0)));
    EXPECT_EQ(Marker().CurrentDirection(), Direction8::UpRight);
    host.StepSeconds(0.35);
    EXPECT_TRUE(Marker().IsMoving());
    EXPECT_GT(WalkSounds(), 0);
    EXPECT_GT(MarkerX(), 2.5f);
    EXPECT_LT(MarkerX(), 3.5f);  // halfway, linear
    host.StepSeconds(0.4);
    EXPECT_FALSE(Marker().IsMoving());
    EXPECT_FLOAT_EQ(MarkerX(), 4);

    Map().Previous();
    EXPECT_EQ(Marker().CurrentDirection(), Direction8::DownLeft);
    host.StepSeconds(0.8);
    EXPECT_FLOAT_EQ(MarkerX(), 2);
    EXPECT_EQ(YellowPoints(), std::vector<int>{0});
}

TEST_F(MapTest, StepsStopAtTheEndsOfThePath) {
    for (const bool last : {false, true}) {
        SCOPED_TRACE(last ? "on the last point" : "on the first point");
        Data().CurrentChallenge = last ? 5 : 1;
        OpenSmallMap(FiveWorlds(1));
        host.StepSeconds(0.3);
        const float x = MarkerX();
        last ? Map().Next() : Map().Previous();
        host.StepSeconds(0.3);
        EXPECT_EQ(Map().ChallengeIndex(), last ? 4 : 0);
        EXPECT_EQ(YellowPoints(), std::vector<int>{last ? 4 : 0});
        EXPECT_FLOAT_EQ(MarkerX(), x);
        EXPECT_FALSE(Marker().IsMoving());
        EXPECT_EQ(WalkSounds(), 0);
    }
}

TEST_F(MapTest, AJumpMovesTheSelectionAndTheMarkerAtOnce) {
    OpenSmallMap(FiveWorlds());
    Map().Next();  // a walk under way is replaced by the jump
    Map().GoToChallengeImmediate(10);
    EXPECT_EQ(YellowPoints(), std::vector<int>{10});
    host.StepFrame();
    EXPECT_FLOAT_EQ(MarkerX(), Point(10).GetTransform().Position().x);
    EXPECT_FALSE(Marker().IsMoving());
    host.StepSeconds(1);
    EXPECT_FLOAT_EQ(MarkerX(), Point(10).GetTransform().Position().x);
}

TEST_F(MapTest, AChangeOfPathLeavesOneSelectedPoint) {
    OpenSmallMap(FiveWorlds());
    Map().GoToChallengeImmediate(9);  // Classic point 10
    Data().CurrentMapPath = MapPath::WeeklyFreeSongs;
    Map().GoToChallengeImmediate(0);
    Data().CurrentMapPath = MapPath::Classic;
    Map().GoToChallengeImmediate(10);  // the index was 0: point 10 must not stay yellow as well
    EXPECT_EQ(YellowPoints(), std::vector<int>{10});
    Data().CurrentMapPath = MapPath::WeeklyFreeSongs;
    EXPECT_EQ(YellowPoints(), std::vector<int>{});
}

TEST_F(MapTest, AMarkerAlreadyThereOnlyTakesThePointsDepth) {
    OpenSmallMap(FiveWorlds(1));
    host.StepFrame();
    Marker().SetCurrentDirection(Direction8::Down);
    Point(0).GetTransform().SetPosition({2, 0, 3});
    Marker().GoToPoint(Point(0), false, true);
    EXPECT_EQ(Marker().CurrentDirection(), Direction8::Down);
    EXPECT_FALSE(Marker().IsMoving());
    EXPECT_FLOAT_EQ(Marker().GetTransform().Position().z, 3);
    EXPECT_FLOAT_EQ(Marker().GetTransform().Position().y, 0.25f);  // never changes
    host.StepFrame();                                              // the forced turn is due at once
    EXPECT_EQ(Marker().CurrentDirection(), Direction8::UpRight);
}

TEST_F(MapTest, AnAfterActionRunsOnceTheWalkIsOver) {
    OpenSmallMap(FiveWorlds(1));
    host.StepFrame();
    Marker().GoToPoint(Point(3), false, true, KestradToolbox::ObjectRef::Of(Map()), "Next");
    host.StepSeconds(0.6);
    EXPECT_EQ(Map().ChallengeIndex(), 0);
    EXPECT_EQ(Marker().CurrentDirection(), Direction8::UpRight);
    host.StepSeconds(0.2);
    EXPECT_EQ(Map().ChallengeIndex(), 1);  // the method named, on the source given
}

TEST_F(MapTest, FacingSetsTheAnimatorAndTheSpritesMirror) {
    OpenSmallMap(FiveWorlds(1));
    const struct {
        Direction8 facing;
        int direction;
        float scaleX;
    } cases[] = {{Direction8::Up, 0, 1},        {Direction8::UpLeft, 1, -1}, {Direction8::Left, 2, -1},
                 {Direction8::DownLeft, 3, -1}, {Direction8::Down, 4, 1},    {Direction8::DownRight, 3, 1},
                 {Direction8::Right, 2, 1},     {Direction8::UpRight, 1, 1}};
    engine::Object& sprite = *Marker().zadd;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.facing));
        Marker().SetCurrentDirection(c.facing);
        EXPECT_EQ(Marker().animator->GetInteger("Direction"), c.direction);
        EXPECT_FLOAT_EQ(sprite.GetTransform().LocalScale().x, c.scaleX);
        const Vec3 offset = c.facing == Direction8::UpRight ? Vec3(0, 0, -0.04f) : Vec3(-0.05f, 0, 0);
        EXPECT_EQ(sprite.GetTransform().LocalPosition(), offset);
    }
    EXPECT_EQ(Marker().Status(), 1);
}

TEST_F(MapTest, AnUnknownPathIsRefused) {
    OpenSmallMap(FiveWorlds(1));
    Data().CurrentMapPath = static_cast<MapPath>(7);
    EXPECT_THROW(Map().CurrentPathMapPoints(), std::logic_error);
    EXPECT_THROW(Map().GoToChallengeImmediate(0), std::logic_error);
    EXPECT_THROW((void)Map().MapPoints()[0]->SongIdToPlay(), std::logic_error);
}

}  // namespace
}  // namespace map_test
