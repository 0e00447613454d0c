#include "frontend/hub/map/challenge_map_scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "data/songs/song_pack.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "frontend/hub/map/challenge_map_select_manager.h"
#include "frontend/hub/map/map_effect_icons.h"
#include "frontend/hub/map/map_part.h"
#include "frontend/hub/map/map_point.h"
#include "frontend/hub/map/map_point_result.h"
#include "frontend/hub/map/zadd_selecter.h"
#include "toolkit/base/camera_components.h"

namespace QUOR::Menus::ChallengeMode {

namespace {

using engine::Object;
using engine::SpriteRenderer;
using engine::Vec2;
using engine::Vec3;

constexpr float kTop = 8;  // the map's strip runs from y -8 to 8: a portrait view is 15 units high
constexpr float kBottom = -8;
constexpr float kRoadHalf = 0.5f;  // the road is one unit wide, centred on y 0
constexpr float kMarginLeft = 10;  // sea before the first world
constexpr float kWeeklyGap = 8;    // sea between the last world and the week's island
constexpr float kMarginRight = 10;

// Drawing order within the map's sorting layer: ground, band and its shore, the ridges between worlds,
// road, decor (by y, lower in front), points, results, marker.
constexpr int kGroundOrder = 0;
constexpr int kBandOrder = 1;
constexpr int kRidgeOrder = 3;
constexpr int kRoadOrder = 4;
constexpr int kDecorOrder = 10;  // + 0..199 by y
constexpr int kPointOrder = 300;
constexpr int kResultOrder = 301;
constexpr int kMarkerOrder = 400;

// What a region is made of: its ground and road tiles, an optional band of water (or lava, sludge, oil)
// along its lower side, its landmark, and the props scattered over it.
struct WorldArt {
    const char* key;       // sprite prefix in the "map" atlas
    float bandTop;         // y of the band's shore; at or below kBottom: no band
    const char* props[4];  // scattered props, the last ones may be null
};

// In map order, one per song pack.
constexpr std::array<WorldArt, 11> kWorlds = {{
    {"countryside", -9, {"countryside_tree", "countryside_house", "countryside_flowers", "countryside_bush"}},
    {"beach", -3.5f, {"beach_palm", "beach_umbrella", "beach_rock", "beach_castle"}},
    {"cave", -4, {"cave_crystal", "cave_stalagmite", "cave_mushroom", "cave_cart"}},
    {"lava", -4, {"lava_spike", "lava_boulder", "lava_tree", "lava_brazier"}},
    {"desert", -9, {"desert_cactus", "desert_skull", "desert_pillar", "desert_tent"}},
    {"snow", -4.5f, {"snow_pine", "snow_snowman", "snow_igloo", "snow_ice"}},
    {"zombiecastle",
     -5,
     {"zombiecastle_sakura", "zombiecastle_grave", "zombiecastle_lantern", "zombiecastle_torii"}},
    {"sewer", -3.5f, {"sewer_pipe", "sewer_barrel", "sewer_grate", "sewer_rat"}},
    {"dump", -4.5f, {"dump_tyres", "dump_tv", "dump_car", "dump_fridge"}},
    {"mecha", -9, {"mecha_tank", "mecha_console", "mecha_arm", "mecha_drum"}},
    {"vozudud", -9, {"vozudud_tower", "vozudud_sign", "vozudud_lamp", "vozudud_vending"}},
}};

// The week's island.
constexpr WorldArt kWeekly = {
    "weekly", -3, {"weekly_flag", "weekly_speaker", "weekly_palm", "weekly_balloons"}};

// A small deterministic hash, so the scenery is the same on every run and every seed.
unsigned Hash(unsigned a, unsigned b) {
    unsigned h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u + (a << 6) + (a >> 2));
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}
float Unit(unsigned h) {
    return static_cast<float>(h % 10000u) / 10000.f;
}

SpriteRenderer& Draw(Object& object, const std::string& sprite, int order) {
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(engine::Sprites::Get(sprite));
    renderer.sortingOrder = order;
    return renderer;
}

// A tiled area from its bottom-left corner (tile sprites have their pivot there).
void Tiled(Object& parent, const char* name, const std::string& sprite, Vec2 bottomLeft, Vec2 size,
           int order) {
    Object& object = parent.Child(name);
    object.GetTransform().SetLocalPosition({bottomLeft, 0});
    auto& renderer = Draw(object, sprite, order);
    renderer.drawMode = engine::SpriteDrawMode::Tiled;
    renderer.size = size;
}

void Decor(Object& parent, const std::string& sprite, Vec2 position, bool flip) {
    Object& object = parent.Child(sprite);
    object.GetTransform().SetLocalPosition({position, 0});
    // Lower on the map is nearer: it draws over what stands behind it.
    const int depth = std::clamp(static_cast<int>(std::lround((kTop - position.y) * 12)), 0, 199);
    Draw(object, "map/" + sprite, kDecorOrder + depth).flipX = flip;
}

// The ground, band and road of a stretch of map from x0 to x1.
void Terrain(Object& parent, const WorldArt& art, float x0, float x1) {
    const std::string key = art.key;
    const float width = x1 - x0;
    Tiled(parent, "Ground", "map/ground_" + key, {x0, kBottom}, {width, kTop - kBottom}, kGroundOrder);
    if (art.bandTop > kBottom) {
        Tiled(parent, "Band", "map/band_" + key, {x0, kBottom}, {width, art.bandTop - kBottom}, kBandOrder);
        Tiled(parent, "Shore", "map/shore_" + key, {x0, art.bandTop - 0.5f}, {width, 1}, kBandOrder + 1);
    }
    Tiled(parent, "Road", "map/road_" + key, {x0, -kRoadHalf}, {width, 2 * kRoadHalf}, kRoadOrder);
}

// World units a prop stands up from its feet.
float PropHeight(const std::string& sprite) {
    const engine::Sprite* s = engine::Sprites::Get("map/" + sprite);
    return s ? s->Size().y : 1;
}

// The props of a region: a loose grid of cells above and below the road, one prop in most cells, kept
// clear of the road, of the landmark at `landmark` (its feet) and of the band.
void Scatter(Object& parent, const WorldArt& art, unsigned seed, float x0, float x1, Vec2 landmark) {
    int propCount = 0;
    while (propCount < 4 && art.props[propCount]) ++propCount;
    if (propCount == 0) return;
    const float cell = 2;
    const float bandTop = std::max(art.bandTop, kBottom);
    int index = 0;
    for (float y = kTop - 1.6f; y > bandTop + 0.4f; y -= cell) {
        for (float x = x0 + 0.6f; x < x1 - 0.6f; x += cell, ++index) {
            const unsigned h = Hash(seed, static_cast<unsigned>(index));
            if (Unit(h) < 0.3f) continue;
            const std::string prop = art.props[(h >> 8) % static_cast<unsigned>(propCount)];
            const Vec2 at{x + Unit(h >> 3) * 1.2f, y - Unit(h >> 5) * 0.8f};
            // Above the road its feet leave room for the marker's head; below, its top stays off the road.
            if (at.y > -kRoadHalf && at.y < 1.2f) continue;
            if (at.y < 0 && at.y + PropHeight(prop) > -kRoadHalf - 0.1f) continue;
            if (std::abs(at.x - landmark.x) < 2.4f && at.y > landmark.y - 1.2f && at.y < landmark.y + 3.6f)
                continue;
            Decor(parent, prop, at, (h >> 13) & 1u);
        }
    }
}

// The rocky ridge that parts two worlds, the road crossing it.
void Ridge(Object& parent, float x) {
    Tiled(parent, "Ridge", "map/ridge", {x - 0.75f, kBottom}, {1.5f, kTop - kBottom}, kRidgeOrder);
}

// A point of a path at x on the road, with its result badge.
MapPoint& AddPoint(Object& region, int number, float x) {
    Object& object = region.Child("MapPoint " + std::to_string(number));
    object.GetTransform().SetLocalPosition({x, 0, 0});
    Draw(object, "map/point", kPointOrder);
    auto& point = object.AddComponent<MapPoint>();

    Object& badge = object.Child("Result");
    badge.GetTransform().SetLocalPosition({0, -0.7f, 0});
    Draw(badge, "map/result_cleared_1", kResultOrder).color.a = 0;
    badge.AddComponent<MapPointResult>();
    return point;
}

// A region of five points (fewer on the week's island) centred in [x0, x0 + RegionWidth).
MapPart& AddRegion(Object& path, const std::string& name, const std::string& regionId, float x0,
                   int firstPoint, int pointCount, bool withIcons) {
    Object& region = path.Child(name);
    region.GetTransform().SetLocalPosition({x0, 0, 0});
    for (int i = 0; i < pointCount; ++i) {
        const float x =
            (ChallengeMapScene::RegionWidth - ChallengeMapScene::PointSpacing * (pointCount - 1)) / 2 +
            ChallengeMapScene::PointSpacing * static_cast<float>(i);
        MapPoint& point = AddPoint(region, firstPoint + i, x);
        if (!withIcons) continue;
        try {
            point.effectIcons = MapEffectIcons::ForChallenge(firstPoint + i);
        } catch (const std::exception& e) {
            engine::Log::Error("The map cannot show the effects of challenge {}: {}", firstPoint + i,
                               e.what());
        }
    }
    auto& part = region.AddComponent<MapPart>();  // once its points exist: it collects them when created
    part.regionId = regionId;
    return part;
}

Object& BuildMarker(Object& map) {
    Object& marker = map.Child("ZaddSelecter");
    Object& sprite = marker.Child("Zadd");
    Draw(sprite, "map/zadd_up_right/stand0", kMarkerOrder);
    sprite.AddComponent<engine::Animator>("map/marker");
    marker.AddComponent<ZaddSelecter>();
    return marker;
}

}  // namespace

ChallengeMapParts ChallengeMapScene::Build(Object& parent, int layer) {
    ChallengeMapParts parts;
    Object& map = parent.Child("ChallengeMap");
    map.layer = layer;
    parts.map = &map;

    const auto packs = SongPack::All();
    const float classicEnd = RegionWidth * static_cast<float>(kWorlds.size());
    const float weeklyStart = classicEnd + kWeeklyGap;
    const float weeklyEnd = weeklyStart + RegionWidth;

    // The sea round the map, under everything.
    Object& sea = map.Child("Sea");
    Tiled(sea, "West", "map/band_sea", {-kMarginLeft, kBottom}, {kMarginLeft, kTop - kBottom}, kGroundOrder);
    Tiled(sea, "Strait", "map/band_sea", {classicEnd, kBottom}, {kWeeklyGap, kTop - kBottom}, kGroundOrder);
    Tiled(sea, "East", "map/band_sea", {weeklyEnd, kBottom}, {kMarginRight, kTop - kBottom}, kGroundOrder);
    // The bridges from the first world's jetty and over the strait.
    Tiled(sea, "Jetty", "map/bridge", {-3, -kRoadHalf}, {3, 2 * kRoadHalf}, kRoadOrder);
    Tiled(sea, "Bridge", "map/bridge", {classicEnd, -kRoadHalf}, {kWeeklyGap, 2 * kRoadHalf}, kRoadOrder);

    Object& classic = map.Child("ClassicPath");
    parts.classicPath = &classic;
    for (size_t w = 0; w < kWorlds.size(); ++w) {
        const WorldArt& art = kWorlds[w];
        const float x0 = RegionWidth * static_cast<float>(w);
        Object& scenery = map.Child(std::string("Scenery ") + art.key);
        Terrain(scenery, art, x0, x0 + RegionWidth);
        const Vec2 landmark{x0 + RegionWidth / 2 + 0.5f, 2.2f};
        Decor(scenery, std::string(art.key) + "_landmark", landmark, false);
        Scatter(scenery, art, static_cast<unsigned>(w) + 1, x0, x0 + RegionWidth, landmark);
        if (w > 0) Ridge(scenery, x0);
        const std::string regionId = w < packs.size() ? packs[w]->Id : std::string(art.key);
        AddRegion(classic, std::string("Region ") + art.key, regionId, x0, static_cast<int>(w) * 5 + 1, 5,
                  true);
    }

    Object& weekly = map.Child("WeeklyFreeSongsPath");
    parts.weeklyFreeSongsPath = &weekly;
    {
        Object& scenery = map.Child("Scenery weekly");
        Terrain(scenery, kWeekly, weeklyStart, weeklyEnd);
        const Vec2 landmark{weeklyStart + RegionWidth / 2, 2.2f};
        Decor(scenery, "weekly_landmark", landmark, false);
        Scatter(scenery, kWeekly, 99, weeklyStart, weeklyEnd, landmark);
        // The weekly points play the week's songs: their icons follow the challenge level each one plays.
        AddRegion(weekly, "Region weekly", "weeklyfreesongs", weeklyStart, 1, 5, true);
    }

    parts.marker = BuildMarker(map).GetComponent<ZaddSelecter>();
    parts.manager = &map.AddComponent<ChallengeMapSelectManager>();  // once both paths exist
    return parts;
}

void ChallengeMapScene::FollowMarker(engine::Camera& camera, const ChallengeMapParts& parts) {
    auto& link = camera.GetObject().AddComponent<KestradToolbox::CameraLink>();
    link.objectToFollow = parts.marker ? &parts.marker->GetObject() : nullptr;
    link.followX = true;
}

void MapCameraFit::Fit() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    const float aspect = camera->Aspect();
    camera->orthographic = true;
    // Half the height: the long side is the height in portrait, the width in landscape.
    camera->orthographicSize = aspect >= 1 ? longSide / aspect / 2 : longSide / 2;
    const float share = aspect > 1 ? roadFromTopLandscape : roadFromTopPortrait;
    auto& t = GetTransform();
    const engine::Vec3 at = t.Position();
    t.SetPosition({at.x, (share - 0.5f) * 2 * camera->orthographicSize, at.z});
}

}  // namespace QUOR::Menus::ChallengeMode
