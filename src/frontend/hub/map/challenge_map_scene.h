#pragma once
// The hub map placed into the hub scene: the Classic path's eleven regions (one per world, each drawn
// as its world: meadows, beach, cave, volcano, desert, snow, the zombie castle, sewers, dump, the mecha
// laboratory and the neon city) with their 55 points along one road, the week's island with its five
// points beyond the last world, and the walking hero marker.
//
// The map is drawn for an orthographic camera at 16 pixels a unit: the road runs along y = 0 and every
// point and the marker stand on it, so a camera that follows the marker in x (CameraLink with followX)
// and is fitted by MapCameraFit always shows the selected point. The art is drawn on the object layer
// given to Build.
//
//     auto map = ChallengeMapScene::Build(root);          // root: where the map goes in the scene
//     camera.AddComponent<MapCameraFit>();
//     ChallengeMapScene::FollowMarker(camera, map);
//
// Points are built before their regions' MapPart and the paths before the controller, as the regions
// collect their points when created and the controller wires its paths when created.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace QUOR::Menus::ChallengeMode {

class ChallengeMapSelectManager;
class ZaddSelecter;

struct ChallengeMapParts {
    engine::Object* map = nullptr;  // "ChallengeMap": carries the controller
    ChallengeMapSelectManager* manager = nullptr;
    engine::Object* classicPath = nullptr;
    engine::Object* weeklyFreeSongsPath = nullptr;
    ZaddSelecter* marker = nullptr;  // on "ZaddSelecter"
};

class ChallengeMapScene {
public:
    static constexpr float PointSpacing = 2;  // world units between two points of a region
    static constexpr float RegionWidth = 12;  // world units of one world's region
    static constexpr float PixelsPerUnit = 16;
    static constexpr const char* RegionTextTable = "main";  // region names are keys of the main table

    // Builds the map below `parent` on the object layer `layer`. The points' effect icons are those of
    // their challenges' special effects in the installed catalogue (none without one).
    static ChallengeMapParts Build(engine::Object& parent, int layer = 0);
    // The camera follows the marker in x, keeping its own y and z.
    static void FollowMarker(engine::Camera& camera, const ChallengeMapParts& parts);
};

// Keeps an orthographic camera's longer side at `longSide` world units (the other from the aspect), so the
// map's pixels stay about the same size in portrait and in landscape, and puts the road (y 0) at a share of
// the view's height from its top: the middle in portrait, lower in landscape, where the overlay's boxes
// take the upper half of the screen and would hide the marker.
class MapCameraFit : public engine::Component {
public:
    float longSide = 15;  // world units: 240 art pixels
    float roadFromTopPortrait = 0.5f;
    float roadFromTopLandscape = 0.78f;

    void Fit();

protected:
    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }
};

}  // namespace QUOR::Menus::ChallengeMode
