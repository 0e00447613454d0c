#pragma once
// Lays the ground of the fight scene: copies of tile templates end to end along +x, ahead of the hero
// team, in the order the level variation gives, the list starting again when it runs out.
//
// The templates are set in the scene, one per named tile (MapTile); a tile of the list whose template is
// not set is logged and skipped. An empty list, or a tile too short to move the next start on, is logged
// once and placing stops (it never loops for ever).

#include <array>
#include <cstddef>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace QUOR::Levels::RpgIsoFight {

class MapPart;

// The tile templates, in the order the scene declares them.
enum class MapTile {
    garden01,
    village01,
    village02,
    forest01,
    beach01,
    beach02,
    beach03,
    beach04,
    beach05,
    zombieCastle01,
    zombieCastle02,
    zombieCastle03,
    zombieCastle04,
    zombieCastle05,
    zombieCastle06,
    countryside01,
    countryside02,
    countryside03,
    countryside04,
    countryside05,
    countrysideGarden,
    desert01,
    desert02,
    desert03,
    desert04,
    desert05,
    desert06,
    cave01,
    cave02,
    cave03,
    cave04,
    cave05,
    dump01,
    dump02,
    dump03,
    dump04,
    lava01,
    lava02,
    lava03,
    lava04,
    mecha01,
    mecha02,
    mecha03,
    mecha04,
    mecha05,
    sewer01,
    sewer02,
    sewer03,
    sewer04,
    sewer05,
    snow01,
    snow02,
    snow03,
    snow04,
    snow05,
    castleEntrance,
    castleHiddenPlace,
    castlePrison,
    castlePrisonEnd,
    vozudud01,
    vozudud02,
    vozudud03,
    vozudud04,
    vozudud05,
};
inline constexpr std::size_t kMapTileCount = 64;

// The template's name ("countryside01").
std::string_view ToString(MapTile tile);
std::optional<MapTile> MapTileFromString(std::string_view name);

class MapsManager : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<MapsManager>& m);

    static constexpr float MarginOver = 0.01f;  // overlap of two consecutive tiles
    // How far ahead of the hero team tiles are laid (phone, desktop).
    static constexpr float kLookAheadMobile = 8.5f;
    static constexpr float kLookAheadDesktop = 7.f;

    // The scene's streamer, found by type on first use (nullptr when the scene has none).
    static MapsManager* Instance();

    // The tiles of a level variation (RpgIsoLevelManager's numbering: Unknown 0 .. Challenge55 59), in
    // placing order; empty for a value outside the table.
    static std::vector<MapTile> GetLevelVariationTiles(int levelVariation);
    // The same as the scene's templates (an unset template gives an empty reference).
    std::vector<engine::Ref<MapPart>> GetLevelVariationMapPart(int levelVariation) const;

    // The object whose world x is the hero team's (the Team object), set by the scene. When empty, the
    // object named "Team" is looked for.
    engine::Ref<engine::Object> team;

    std::array<engine::Ref<MapPart>, kMapTileCount> templates;
    engine::Ref<MapPart>& Template(MapTile tile) { return templates[static_cast<std::size_t>(tile)]; }

    float nextMapStart = 0;   // world x at which the next tile starts
    std::deque<MapTile> map;  // the tiles of the current list not placed yet

    // The tiles laid so far, oldest first (destroyed ones read as empty).
    const std::vector<engine::Ref<MapPart>>& Placed() const { return placed_; }
    // Whether placing has stopped on an empty list or a tile that does not advance.
    bool Stopped() const { return stopped_; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Object* Team();
    void Refill();
    // Copies the next tile of the queue under this object at world x; nullptr when none could be made.
    MapPart* PlaceNext(float x);
    void StopPlacing(const char* why);

    std::vector<engine::Ref<MapPart>> placed_;
    std::vector<MapTile> missingReported_;  // tiles without a template, logged once each
    bool stopped_ = false;
};

}  // namespace QUOR::Levels::RpgIsoFight
