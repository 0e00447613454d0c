// The map streamer: which tiles each level lays, where it lays them, when it starts the list again, when a
// tile goes, and how a tile measures itself.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "challenge/world/map_art.h"
#include "challenge/world/maps_manager.h"
#include "world_fixture.h"

namespace world_testing {
namespace {

using namespace QUOR::Levels::RpgIsoFight;

std::vector<std::string> Names(const std::vector<MapTile>& tiles) {
    std::vector<std::string> names;
    for (MapTile tile : tiles) names.emplace_back(ToString(tile));
    return names;
}

TEST(MapLists, GiveEachLevelItsTilesInOrder) {
    using V = std::vector<std::string>;
    const struct {
        int variation;
        V tiles;
    } cases[] = {
        {0, {"village02", "village02"}},
        {3,
         {"village01", "castleEntrance", "castleHiddenPlace", "castlePrison", "castleHiddenPlace",
          "castlePrison"}},
        {LevelVariations::ForChallenge(1), {"countryside01", "countryside02", "countryside01"}},
        {LevelVariations::ForChallenge(10),
         {"beach05", "beach02", "beach03", "beach02", "beach03", "beach04"}},
        {LevelVariations::ForChallenge(35), {"zombieCastle01"}},
        {LevelVariations::ForChallenge(55),
         {"vozudud03", "vozudud02", "vozudud03", "vozudud01", "vozudud03", "vozudud05", "vozudud02",
          "vozudud03"}},
        {-1, {}},
        {60, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Names(MapsManager::GetLevelVariationTiles(c.variation)), c.tiles)
            << "variation " << c.variation;
}

TEST(MapLists, KeepEachChallengeInsideItsWorld) {
    // Five challenges a world, in the order of the map; three tiles belong to no list.
    const char* worlds[] = {"tiles_countryside", "tiles_beach", "tiles_cave",         "tiles_lava",
                            "tiles_desert",      "tiles_snow",  "tiles_zombiecastle", "tiles_sewer",
                            "tiles_dump",        "tiles_mecha", "tiles_vozudud"};
    std::set<MapTile> used;
    // The world index is (challenge - 1) / 5 in whole numbers: challenge 5 gives 4 / 5 = 0, the
    // countryside, challenge 6 gives 1, the beach, and challenge 55 gives 10, the last entry of
    // the table.
    for (int challenge = 1; challenge <= 55; ++challenge) {
        const auto tiles = MapsManager::GetLevelVariationTiles(LevelVariations::ForChallenge(challenge));
        // An empty list would pass the inner loop without checking anything, so it has to end the
        // test here.
        ASSERT_FALSE(tiles.empty()) << "challenge " << challenge;
        for (MapTile tile : tiles) {
            EXPECT_EQ(MapTileArt::AtlasOf(tile), worlds[(challenge - 1) / 5])
                << ToString(tile) << " in challenge " << challenge;
            used.insert(tile);
        }
    }
    // Variations 0 to 4 are no challenges and have no row in the table of worlds, so their tiles
    // count as used without a check of their atlas.
    for (int variation = 0; variation < 5; ++variation)
        for (MapTile tile : MapsManager::GetLevelVariationTiles(variation)) used.insert(tile);
    for (MapTile unused : {MapTile::forest01, MapTile::desert06, MapTile::castlePrisonEnd})
        EXPECT_FALSE(used.contains(unused)) << ToString(unused);
    // With the three exceptions known to be absent, this count shows that the remaining tiles each
    // appear in some list. A new tile that no list uses breaks it.
    EXPECT_EQ(used.size(), kMapTileCount - 3);
}

TEST(MapLists, NameEveryTile) {
    // The way there and back also catches two tiles that share a name, since the lookup can give
    // back just one of them.
    for (std::size_t i = 0; i < kMapTileCount; ++i) {
        const auto tile = static_cast<MapTile>(i);
        EXPECT_EQ(MapTileFromString(ToString(tile)), tile);
    }
    EXPECT_EQ(MapTileFromString("forest02"), std::nullopt);
}

class MapsTest : public WorldTest {
protected:
    // A streamer following a team at `teamX`, with templates of `length` for the tiles of challenge 1.
    MapsManager& MakeMaps(float length, float teamX = 0) {
        team = &engine->CreateObject("Team");
        team->GetTransform().SetPosition({teamX, 0, 0});
        Object& root = engine->CreateObject("Maps");
        Object& holder = root.Child("Templates");
        // The holder is switched off before the tiles are built under it, so the templates are not
        // active in the scene and do not mix with the tiles the streamer lays.
        holder.SetActive(false);
        auto& maps = root.AddComponent<MapsManager>();
        maps.team = team;
        // These two tiles are the only ones given a template. A test that selects a level with
        // other tiles adds its own template, or expects the streamer to report the missing ones.
        for (MapTile tile : {MapTile::countryside01, MapTile::countryside02})
            maps.Template(tile) = &MakeTile(holder, std::string(ToString(tile)), length);
        return maps;
    }

public:
    struct Laid {
        std::string name;
        float x;
        bool operator==(const Laid&) const = default;
    };

protected:
    // Collects the surviving tiles in the order they were laid. A reference in Placed() tests
    // false once its tile is destroyed, so such entries are passed over and the count covers
    // living tiles.
    std::vector<Laid> Tiles(const MapsManager& maps) const {
        std::vector<Laid> laid;
        for (const auto& part : maps.Placed())
            if (part) laid.push_back({part->GetObject().name, part->GetTransform().Position().x});
        return laid;
    }
    // Moving the team lays and removes nothing by itself: the streamer reacts in the next Frame().
    void MoveTeam(float x) { team->GetTransform().SetPosition({x, 0, 0}); }

    Object* team = nullptr;
};

// The tiles laid, by name and start, to a tenth of a thousandth.
::testing::AssertionResult LaidAre(const std::vector<MapsTest::Laid>& laid,
                                   const std::vector<MapsTest::Laid>& expected) {
    // Comparing the sizes first keeps the loop from reading past the end of `expected`. The starts
    // are sums of floats, so they are compared with a tolerance and not with ==.
    bool same = laid.size() == expected.size();
    for (size_t i = 0; same && i < laid.size(); ++i)
        same = laid[i].name == expected[i].name && std::abs(laid[i].x - expected[i].x) < 1e-4f;
    if (same) return ::testing::AssertionSuccess();
    auto text = [](const std::vector<MapsTest::Laid>& tiles) {
        std::string out;
        for (const auto& t : tiles) out += t.name + "@" + std::to_string(t.x) + " ";
        return out;
    };
    return ::testing::AssertionFailure() << "laid " << text(laid) << "wanted " << text(expected);
}

TEST_F(MapsTest, LaysTilesAheadOfTheTeamAndStartsTheListAgain) {
    MapsManager& maps = MakeMaps(10);
    Frame();
    // The first tile ends just past the origin; the second starts at it; nothing more is needed yet.
    EXPECT_TRUE(LaidAre(Tiles(maps), {{"countryside01", -9.99f}, {"countryside02", 0}}));
    MoveTeam(1.49f);
    Frame();
    EXPECT_EQ(Tiles(maps).size(), 2u);
    MoveTeam(1.5f);
    Frame();
    EXPECT_TRUE(
        LaidAre(Tiles(maps), {{"countryside01", -9.99f}, {"countryside02", 0}, {"countryside01", 9.99f}}));
    MoveTeam(11.48f);
    Frame();
    EXPECT_FLOAT_EQ(maps.nextMapStart, 19.98f) << "the fourth tile waits";
    // The list of challenge 1 has run out: it starts again from its first tile.
    MoveTeam(11.49f);
    Frame();
    // By now the two first tiles lie more than 2.5 behind the team and have gone.
    MoveTeam(21.5f);
    Frame();
    EXPECT_TRUE(LaidAre(Tiles(maps),
                        {{"countryside01", 9.99f}, {"countryside01", 19.98f}, {"countryside02", 29.97f}}));
    EXPECT_FLOAT_EQ(maps.nextMapStart, 39.96f);
    EXPECT_EQ(Errors(), 0);
}

// The reach on the desktop is 7 instead of 8.5. From 2.99 it ends at 9.99, which does not pass the
// next start, so nothing is laid; from 3 it ends at 10 and the third tile is laid, moving the next
// start to 19.98.
TEST_F(MapsTest, LaysAShorterWayAheadOnTheDesktop) {
    DataManager::IsMobileVersion = false;
    MapsManager& maps = MakeMaps(10);
    Frame();
    MoveTeam(2.99f);
    Frame();
    EXPECT_FLOAT_EQ(maps.nextMapStart, 9.99f);
    MoveTeam(3.f);
    Frame();
    EXPECT_FLOAT_EQ(maps.nextMapStart, 19.98f);
}

TEST_F(MapsTest, ATileGoesOnceTheTeamIsFarEnoughPastIt) {
    for (const bool mobile : {true, false}) {
        DataManager::IsMobileVersion = mobile;
        // The distance is counted from the end of the tile, which lies at 10. On the phone the
        // tile is still there with the team at 12.5 and gone at 12.51; on the desktop the limits
        // are 12 and 12.01.
        const float keep = mobile ? 2.5f : 2.f;
        MapsManager& maps = MakeMaps(10);
        Frame();
        // The reference is copied out of the list, so it can be asked after the frame whether the
        // tile still lives. It does not keep the tile alive.
        const engine::Ref<MapPart> second = maps.Placed()[1];  // from x 0 to 10
        MoveTeam(10 + keep);
        Frame();
        EXPECT_TRUE(second) << (mobile ? "phone" : "desktop");
        MoveTeam(10 + keep + 0.01f);
        Frame();
        EXPECT_FALSE(second) << (mobile ? "phone" : "desktop");
        // Both objects must go before the next turn builds its own pair, or the old streamer would
        // keep running beside the new one.
        engine->DestroyImmediate(maps.GetObject());
        engine->DestroyImmediate(*team);
    }
}

TEST_F(MapsTest, ATileWithoutATeamStays) {
    MapsManager& maps = MakeMaps(10);
    Frame();
    engine->DestroyImmediate(*team);
    // With the team gone there is no position to measure from: further frames neither lay tiles
    // nor remove the two already there.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(Tiles(maps).size(), 2u);
}

TEST_F(MapsTest, AChallengeOfOneTileLaysThatTileOverAndOver) {
    // The variation is chosen before the streamer is built, so its first frame already works from
    // this list.
    LevelVariations::Get().SetCurrentLevelVariation(LevelVariations::ForChallenge(35));
    MapsManager& maps = MakeMaps(4);
    // MakeMaps prepares no template for this tile, so it is added before the first frame asks for
    // it.
    maps.Template(MapTile::zombieCastle01) =
        &MakeTile(*maps.GetObject().FindDescendant("Templates"), "zombieCastle01", 4);
    Frame();
    MoveTeam(30);
    Frame();
    // The team at 30 needs ground up to 30 + 8.5 = 38.5. A tile of 4 advances by 3.99, so this
    // single frame has to lay several tiles and go through the one-entry list again for each.
    EXPECT_GE(maps.nextMapStart, 38.5f);
    const auto laid = Tiles(maps);
    EXPECT_FALSE(laid.empty());
    for (const auto& tile : laid) EXPECT_EQ(tile.name, "zombieCastle01");
}

// Both cases would otherwise keep the laying loop from ending: variation 60 has no tiles, and a
// tile of 0.005 less the overlap of 0.01 would move the next start backwards by 0.005. The
// streamer has to stop itself and report it.
TEST_F(MapsTest, StopsOnAnEmptyListOrATileThatDoesNotAdvance) {
    const struct {
        int variation;
        float length;
        size_t laid;
    } cases[] = {{60, 10, 0}, {LevelVariations::ForChallenge(1), 0.005f, 2}};
    for (const auto& c : cases) {
        engine::Log::Clear();
        LevelVariations::Get().SetCurrentLevelVariation(c.variation);
        MapsManager& maps = MakeMaps(c.length);
        // Three frames are run so that an error logged per frame would show up as a count of 3
        // instead of 1.
        for (int i = 0; i < 3; ++i) Frame();
        EXPECT_TRUE(maps.Stopped()) << c.variation;
        EXPECT_EQ(Tiles(maps).size(), c.laid) << c.variation;
        EXPECT_EQ(Errors(), 1) << "logged once, variation " << c.variation;
        engine->DestroyImmediate(maps.GetObject());
        engine->DestroyImmediate(*team);
    }
}

TEST_F(MapsTest, LeavesOutATileWithoutTemplateOnce) {
    LevelVariations::Get().SetCurrentLevelVariation(
        LevelVariations::ForChallenge(4));  // countryside01 and 02 only
    MapsManager& maps = MakeMaps(4);
    Frame();
    MoveTeam(40);
    Frame();
    for (const auto& tile : Tiles(maps))
        EXPECT_TRUE(tile.name == "countryside01" || tile.name == "countryside02");
    // More than eight tiles show that the streamer goes on past the missing ones. The three errors
    // below are one for each missing name, however often the list comes to it.
    EXPECT_GT(Tiles(maps).size(), 8u);
    EXPECT_EQ(Errors(), 3) << "countryside05, countryside03 and countrysideGarden";
}

// The search passes over the wall, which is on another layer, and the inactive mesh, and takes the
// floor of length 4. The scale of 2 makes that 8. Taking the later mesh below the floor would give
// 12, and ignoring the scale would give 4.
TEST_F(MapsTest, ATileMeasuresItselfFromItsFirstActiveFloor) {
    Object& root = engine->CreateObject("Tile");
    MeshChild(root, "Wall", 9, false);  // not on the floor layer
    MeshChild(root, "Hidden", 7, true).SetActive(false);
    Object& floor = MeshChild(root, "Floor", 4, true);
    MeshChild(floor, "Later", 6, true);
    root.GetTransform().SetLocalScale({2, 1, 1});  // measured in the world
    auto& part = root.AddComponent<MapPart>();
    EXPECT_FLOAT_EQ(part.Length(), 8);

    Object& bare = engine->CreateObject("Bare");
    MeshChild(bare, "Wall", 9, false);
    engine::Log::Clear();
    auto& without = bare.AddComponent<MapPart>();
    EXPECT_FLOAT_EQ(without.Length(), 0);
    // An assertion that ends the test is needed here, because back() on an empty log is undefined.
    ASSERT_EQ(Errors(), 1);
    EXPECT_NE(engine::Log::Entries().back().message.find("Floor"), std::string::npos);
}

}  // namespace
}  // namespace world_testing
