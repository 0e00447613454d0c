/*
 * Lays the ground ahead of the hero team, tile by tile along +x. Start queues the tile list of the
 * current level variation and places the first tile; Update then places more until nextMapStart is
 * a look-ahead distance beyond the team, and queues the list again when it runs out, so the map
 * repeats. PlaceNext copies a template for the tile at the head of the queue and hands the copy
 * the team, by which the tile later removes itself. A map that cannot go on is ended through
 * StopPlacing, after which Update places nothing.
 */
#include "challenge/world/maps_manager.h"

#include <algorithm>
#include <array>

#include "challenge/world/map_part.h"
#include "data/state/data_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "gameplay/loader/level_variations.h"
#include "toolkit/base/scene_singleton.h"

namespace QUOR::Levels::RpgIsoFight {

namespace {

// Indexed by the value of MapTile, so the order must be that of the enum; a swap here would give
// two tiles each other's name. The spelling matters too: MapTileArt::Build forms sprite names from
// it, such as beach01_back, and would no longer find the art after a rename.
constexpr std::array<std::string_view, kMapTileCount> kTileNames = {
    "garden01",       "village01",       "village02",
    "forest01",       "beach01",         "beach02",
    "beach03",        "beach04",         "beach05",
    "zombieCastle01", "zombieCastle02",  "zombieCastle03",
    "zombieCastle04", "zombieCastle05",  "zombieCastle06",
    "countryside01",  "countryside02",   "countryside03",
    "countryside04",  "countryside05",   "countrysideGarden",
    "desert01",       "desert02",        "desert03",
    "desert04",       "desert05",        "desert06",
    "cave01",         "cave02",          "cave03",
    "cave04",         "cave05",          "dump01",
    "dump02",         "dump03",          "dump04",
    "lava01",         "lava02",          "lava03",
    "lava04",         "mecha01",         "mecha02",
    "mecha03",        "mecha04",         "mecha05",
    "sewer01",        "sewer02",         "sewer03",
    "sewer04",        "sewer05",         "snow01",
    "snow02",         "snow03",          "snow04",
    "snow05",         "castleEntrance",  "castleHiddenPlace",
    "castlePrison",   "castlePrisonEnd", "vozudud01",
    "vozudud02",      "vozudud03",       "vozudud04",
    "vozudud05"};

// The tiles of each level variation, in placing order; the row's index is the variation.
const std::vector<std::vector<MapTile>>& VariationTiles() {
    using enum MapTile;
    // Built on the first call and kept, so the returned reference stays valid. Rows are found by
    // position alone: one inserted in the middle would hand each later variation the tiles of the
    // one before it. A tile may be listed several times and is then placed as often.
    static const std::vector<std::vector<MapTile>> table = {
        {village02, village02},  // 0 Unknown
        {village01, village01},  // 1 FightCreator
        {village02, countryside01, garden01, village02, countryside02, countryside02, countryside04,
         village01, countryside04, countryside01, garden01, village01, countryside01, countryside01,
         countryside04, countryside02, countryside02, countryside02},  // 2 Main1
        {village01, castleEntrance, castleHiddenPlace, castlePrison, castleHiddenPlace,
         castlePrison},                                 // 3 Main2
        {village01, village01},                         // 4 Editor
        {countryside01, countryside02, countryside01},  // 5 Challenge1
        {countryside01, countryside01, countryside01, countryside01, countryside04, countryside01,
         countryside01, countryside02, countryside01},  // 6 Challenge2
        {countryside01, countryside02, countryside04, countryside02, countryside05, countryside04,
         countryside04, countryside01, countryside02},  // 7 Challenge3
        {countryside02, countryside01, countryside05, countryside03, countrysideGarden, countryside05,
         countryside03, countryside03, countrysideGarden},  // 8 Challenge4
        {countryside01, countryside05, countryside03, countrysideGarden, countryside05, countryside03,
         countryside03, countrysideGarden},                                // 9 Challenge5
        {beach01, beach04, beach01, beach05, beach01},                     // 10 Challenge6
        {beach01, beach04, beach01, beach05, beach01},                     // 11 Challenge7
        {beach01, beach04, beach01, beach05, beach01},                     // 12 Challenge8
        {beach01, beach04, beach03, beach05, beach04, beach02},            // 13 Challenge9
        {beach05, beach02, beach03, beach02, beach03, beach04},            // 14 Challenge10
        {cave04, cave02, cave04, cave01, cave04},                          // 15 Challenge11
        {cave04, cave02, cave04, cave01, cave04},                          // 16 Challenge12
        {cave04, cave02, cave04, cave01, cave04, cave05, cave04},          // 17 Challenge13
        {cave04, cave02, cave04, cave01, cave04, cave05, cave04},          // 18 Challenge14
        {cave04, cave02, cave04, cave01, cave04, cave05, cave04, cave03},  // 19 Challenge15
        {lava01, lava04, lava01, lava04, lava01, lava02},                  // 20 Challenge16
        {lava01, lava04, lava01, lava04, lava01, lava02},                  // 21 Challenge17
        {lava01, lava04, lava01, lava04, lava03, lava02},                  // 22 Challenge18
        {lava01, lava04, lava03, lava04, lava03, lava02},                  // 23 Challenge19
        {lava03, lava04, lava03, lava04, lava03, lava02},                  // 24 Challenge20
        {desert01, desert02, desert01, desert03, desert02},                // 25 Challenge21
        {desert01, desert02, desert01, desert03, desert02},                // 26 Challenge22
        {desert01, desert02, desert01, desert03, desert04},                // 27 Challenge23
        {desert02, desert04, desert02, desert03, desert04},                // 28 Challenge24
        {desert04, desert03, desert05, desert04, desert03},                // 29 Challenge25
        {snow01, snow03, snow01, snow03, snow02, snow03},                  // 30 Challenge26
        {snow01, snow03, snow01, snow03, snow02, snow03},                  // 31 Challenge27
        {snow01, snow03, snow01, snow05, snow03, snow05},                  // 32 Challenge28
        {snow01, snow03, snow01, snow05, snow03, snow05, snow04},          // 33 Challenge29
        {snow03, snow05, snow03, snow04, snow03, snow05},                  // 34 Challenge30
        {zombieCastle06, zombieCastle02, zombieCastle04, zombieCastle05, zombieCastle06, zombieCastle03,
         zombieCastle02, zombieCastle04, zombieCastle05},  // 35 Challenge31
        {zombieCastle02, zombieCastle03, zombieCastle04, zombieCastle05, zombieCastle06, zombieCastle05,
         zombieCastle04, zombieCastle03, zombieCastle02},  // 36 Challenge32
        {zombieCastle04, zombieCastle06, zombieCastle03, zombieCastle05, zombieCastle02, zombieCastle03,
         zombieCastle06, zombieCastle05, zombieCastle04},  // 37 Challenge33
        {zombieCastle06, zombieCastle04, zombieCastle06, zombieCastle03, zombieCastle02, zombieCastle05,
         zombieCastle03, zombieCastle06, zombieCastle04},                                   // 38 Challenge34
        {zombieCastle01},                                                                   // 39 Challenge35
        {sewer05, sewer01, sewer03, sewer04, sewer05, sewer02, sewer01, sewer03, sewer04},  // 40 Challenge36
        {sewer01, sewer02, sewer03, sewer04, sewer05, sewer04, sewer03, sewer02, sewer01},  // 41 Challenge37
        {sewer03, sewer05, sewer02, sewer04, sewer01, sewer02, sewer05, sewer04, sewer03},  // 42 Challenge38
        {sewer05, sewer03, sewer05, sewer02, sewer01, sewer04, sewer02, sewer05, sewer03},  // 43 Challenge39
        {sewer02, sewer04, sewer01, sewer03, sewer05, sewer03, sewer04, sewer01, sewer05},  // 44 Challenge40
        {dump01, dump02, dump03, dump02, dump03, dump01, dump03, dump02},                   // 45 Challenge41
        {dump02, dump01, dump03, dump02, dump03, dump01, dump02, dump01},                   // 46 Challenge42
        {dump03, dump01, dump02, dump03, dump01, dump02, dump03, dump01},                   // 47 Challenge43
        {dump01, dump02, dump03, dump04, dump03, dump04, dump02, dump04},                   // 48 Challenge44
        {dump04, dump01, dump04, dump04, dump02, dump04, dump03, dump04},                   // 49 Challenge45
        {mecha05, mecha01, mecha03, mecha04, mecha05, mecha02, mecha01, mecha03, mecha04},  // 50 Challenge46
        {mecha01, mecha02, mecha03, mecha04, mecha05, mecha04, mecha03, mecha02, mecha01},  // 51 Challenge47
        {mecha03, mecha05, mecha02, mecha04, mecha01, mecha02, mecha05, mecha04, mecha03},  // 52 Challenge48
        {mecha05, mecha03, mecha05, mecha02, mecha01, mecha04, mecha02, mecha05, mecha03},  // 53 Challenge49
        {mecha02, mecha04, mecha01, mecha03, mecha05, mecha03, mecha04, mecha01, mecha05},  // 54 Challenge50
        {vozudud01, vozudud05, vozudud02, vozudud01, vozudud01, vozudud02, vozudud01,
         vozudud02},  // 55 Challenge51
        {vozudud02, vozudud03, vozudud04, vozudud03, vozudud04, vozudud05, vozudud02,
         vozudud04},  // 56 Challenge52
        {vozudud04, vozudud05, vozudud05, vozudud04, vozudud03, vozudud04, vozudud03,
         vozudud04},  // 57 Challenge53
        {vozudud05, vozudud04, vozudud04, vozudud03, vozudud02, vozudud01, vozudud04,
         vozudud03},  // 58 Challenge54
        {vozudud03, vozudud02, vozudud03, vozudud01, vozudud03, vozudud05, vozudud02,
         vozudud03},  // 59 Challenge55
    };
    return table;
}

}  // namespace

// A value outside the enum gives "?" instead of reading past the table.
std::string_view ToString(MapTile tile) {
    const auto index = static_cast<std::size_t>(tile);
    return index < kMapTileCount ? kTileNames[index] : std::string_view("?");
}

// The match is exact, including case: "beach01" is found, "Beach01" gives nullopt.
std::optional<MapTile> MapTileFromString(std::string_view name) {
    for (std::size_t i = 0; i < kMapTileCount; ++i)
        if (kTileNames[i] == name) return static_cast<MapTile>(i);
    return std::nullopt;
}

void MapsManager::DeclareMembers(KestradToolbox::Members<MapsManager>& m) {
    m.Field("nextMapStart", &MapsManager::nextMapStart);
}

MapsManager* MapsManager::Instance() {
    return KestradToolbox::SceneSingleton<MapsManager>::Find();
}

std::vector<MapTile> MapsManager::GetLevelVariationTiles(int levelVariation) {
    const auto& table = VariationTiles();
    // A variation outside the table is not an error here but gives an empty list, which Start and
    // Update treat as the end of the map. With rows 0 to 59, both -1 and 60 end up here.
    if (levelVariation < 0 || levelVariation >= static_cast<int>(table.size())) return {};
    return table[static_cast<std::size_t>(levelVariation)];
}

// Keeps the placing order and the repeats: variation 1 gives the village01 template twice. A tile
// whose template is not set still takes its place in the result, as an empty ref.
std::vector<engine::Ref<MapPart>> MapsManager::GetLevelVariationMapPart(int levelVariation) const {
    std::vector<engine::Ref<MapPart>> parts;
    for (MapTile tile : GetLevelVariationTiles(levelVariation))
        parts.push_back(templates[static_cast<std::size_t>(tile)]);
    return parts;
}

// Searches the scene by name only while team is empty. A team that is being destroyed counts as
// none, so Update waits instead of placing tiles for it.
engine::Object* MapsManager::Team() {
    if (!team) team = engine::Engine::Current().Find("Team");
    engine::Object* object = team.Get();
    return object && !object->IsDestroying() ? object : nullptr;
}

// Adds to the back of the queue and asks for the current variation each time. If the variation
// changes, tiles already queued are still placed first. The queue may stay empty after this, so
// callers check it again.
void MapsManager::Refill() {
    for (MapTile tile : GetLevelVariationTiles(LevelVariations::Get().CurrentLevelVariation()))
        map.push_back(tile);
}

// Only the first reason is logged; stopped_ then keeps the loop in Update from running again, so
// the error does not repeat each frame.
void MapsManager::StopPlacing(const char* why) {
    if (!stopped_)
        engine::Log::Error("The map of level variation {} stops here: {}.",
                           LevelVariations::Get().CurrentLevelVariation(), why);
    stopped_ = true;
}

// The queue must not be empty. The tile is taken off before its template is looked up, so one
// without a template is used up as well and the caller can go on to the next. Null means that
// nothing was placed.
MapPart* MapsManager::PlaceNext(float x) {
    const MapTile tile = map.front();
    map.pop_front();
    MapPart* model = Template(tile).Get();
    if (!model) {
        // The list repeats, so without this check the same missing tile would be logged on each
        // round.
        if (std::find(missingReported_.begin(), missingReported_.end(), tile) == missingReported_.end()) {
            missingReported_.push_back(tile);
            engine::Log::Error("The map has no template for the tile {}; it is left out.", ToString(tile));
        }
        return nullptr;
    }
    // The copy measures its length as it is made, before it is placed.
    engine::Object& copy = engine::Engine::Current().Instantiate(model->GetObject(), &GetObject());
    // Switches the copy on even if its template is kept switched off.
    copy.SetActive(true);
    auto* part = copy.GetComponent<MapPart>();
    copy.GetTransform().SetPosition({x, 0, 0});
    // The tile compares its own position with this object to know when to go; with an empty ref it
    // would stay.
    part->team = team;
    // Tiles destroy themselves without telling the manager, so their dead refs are dropped here.
    // Otherwise the list would grow as long as the map goes on.
    std::erase_if(placed_, [](const engine::Ref<MapPart>& placed) { return !placed; });
    placed_.emplace_back(part);
    return part;
}

// The first tile is placed at 0 only because its length is known once the copy exists; then it is
// moved back. With length 4 and a MarginOver of 0.1 it would go to -3.9 and end at 0.1.
// nextMapStart is not touched, so Update starts the second tile from its initial value.
void MapsManager::Start() {
    Refill();
    if (map.empty()) {
        StopPlacing("its tile list is empty");
        return;
    }
    // Called for its side effect: it fills team, which PlaceNext copies onto the tile.
    Team();
    // The first tile ends just past the origin, where the second one starts.
    if (MapPart* first = PlaceNext(0))
        first->GetTransform().SetPosition({MarginOver - first->Length(), 0, 0});
}

void MapsManager::Update() {
    engine::Object* hero = Team();
    if (!hero) return;
    const float ahead = DataManager::IsMobileVersion ? kLookAheadMobile : kLookAheadDesktop;
    int missing = 0;  // templates missing in a row: a whole list of them ends the map
    // One update may place several tiles. If the look-ahead were 12 and the team at x 10, tiles
    // would be added until nextMapStart reached 22.
    while (!stopped_ && nextMapStart < hero->GetTransform().Position().x + ahead) {
        if (map.empty()) Refill();
        if (map.empty()) {
            StopPlacing("its tile list is empty");
            return;
        }
        const std::size_t listSize =
            GetLevelVariationTiles(LevelVariations::Get().CurrentLevelVariation()).size();
        MapPart* part = PlaceNext(nextMapStart);
        if (!part) {
            // The queue repeats the list, so as many misses in a row as the list is long mean that
            // no entry has a template; with five entries, the fifth miss ends the map. Without
            // this limit the loop would never end, since a miss does not move nextMapStart. For
            // the same reason a left-out tile leaves no gap: the next one takes its place.
            if (++missing >= static_cast<int>(listSize)) StopPlacing("none of its tiles has a template");
            continue;
        }
        missing = 0;
        // Neighbours overlap by MarginOver: with length 4 and a margin of 0.1, the next tile
        // starts 3.9 further on.
        const float advance = part->Length() - MarginOver;
        // An advance of zero or less would keep the loop placing tiles at the same spot or
        // backwards without end. Written as a negation so that NaN, which fails any comparison,
        // stops the map too.
        if (!(advance > 0)) {
            StopPlacing("a tile is too short to move the next one on");
            return;
        }
        nextMapStart += advance;
    }
}

}  // namespace QUOR::Levels::RpgIsoFight
