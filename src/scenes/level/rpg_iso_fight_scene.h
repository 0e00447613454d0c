#pragma once
// The level scene "RpgIsoFight" as the player sees it: the rhythm level (song clock, playfield, HUD, pad,
// pause and game over) over the fight world, in which the two heroes run left to right through the
// streamed isometric tiles and fight the enemy formations of the challenge.
//
// Two cameras make the level's picture, in the low-resolution texture of the level camera's ZidezorManager.
// The world camera, under the level camera, looks at the fight world along the isometric axes and follows
// the hero team; the level camera ("Zidezor Camera") draws the playfield over it without clearing, so its
// image effects act on the whole picture. The world's objects sit on an object layer of their own, which
// only the world camera draws. A third camera shows the picture in the game view (LevelScreen); the HUD and
// the pad are drawn over it at the screen's own resolution.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Camera;
class Engine;
class Object;
class Scene;
}  // namespace engine

namespace QUOR::Levels::RpgIsoFight {

// Keeps the world camera on the fight: the point a little ahead of the hero team (between the heroes and
// the enemies they meet) low in the middle of the game view, the level camera's viewport, and the art drawn
// at a whole number of pixels of the camera's target (the level's picture) per art pixel. It moves its own
// object, the rig that holds the camera.
class FightCamera : public engine::Component {
public:
    static constexpr float kArtPixelsAcross = 270;  // about this many art pixels across the game view
    static constexpr float kAhead = 1.7f;           // units of x from the hero team to the framed point
    static constexpr float kDistance = 40;          // units back from the framed point along the view

    engine::Ref<engine::Object> team;
    engine::Ref<engine::Camera> levelCamera;  // whose viewport this camera shares
    float hudShare = 0;                       // of the view's height covered by the HUD at its top, 0..1

    // Target pixels per art pixel for a view that many pixels wide: at least 1.
    static int PixelScale(int viewWidth);

    // After the layout has set the level camera's viewport and after the scripts have moved the team.
    int ExecutionOrder() const override { return 950; }

protected:
    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    void Follow();
};

struct RpgIsoFightScene {
    static constexpr const char* WorldLayer = "Fight World";  // the object layer of the fight world

    // Installs the fights' variation table and the challenge catalogue for the level routing and the level
    // manager, and registers the scene under the level scene's name.
    static void Register(engine::Engine& engine);
    // Builds the whole scene.
    static void Build(engine::Scene& scene);
    // The object layer of that name, defined on a free layer on first use.
    static int ObjectLayer(const char* name);
    // The object layer of the fight world.
    static int WorldObjectLayer();
    // Puts `object` and everything below it on `layer`, except the tiles' floors, which keep theirs.
    static void MoveToLayer(engine::Object& object, int layer);
};

}  // namespace QUOR::Levels::RpgIsoFight
