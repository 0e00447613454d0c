#pragma once
// The game view of the level as the player sees it: the level's low-resolution picture scaled up.
//
// The level camera and the world camera render into ZidezorManager's texture, which has a fixed size. The
// camera on this component's object draws only the ZidezorScreen quad, on the screen, in the game view's
// viewport (the phone layout sets that viewport on it as it would on the level camera). Every frame this
// component fits the picture to the view:
// - the level camera draws into the bottom-left corner of the texture: a rectangle of the view's shape, the
//   view's size divided by the smallest whole number n that makes it fit, so that each texel shows as a
//   square of n by n screen pixels (exactly, when n divides the view's size);
// - the screen camera takes the level camera's place and view, and the quad fills the screen camera's view
//   showing that rectangle of the texture. A world point therefore falls on the same screen pixel through
//   the screen camera as in the picture, which makes it the camera to place screen items over the level's
//   objects with. It also draws the objects of its overlay layer, over the picture at the screen's own
//   resolution and untouched by the level camera's image effects (the desktop variant's HUD).

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Camera;
class MeshFilter;
class Object;
}  // namespace engine

namespace QUOR::Levels::RpgIsoFight {

class LevelScreen : public engine::Component {
public:
    static constexpr const char* ScreenLayer = "Zidezor Screen";      // the object layer of the quad
    static constexpr const char* OverlayLayer = "Game View Overlay";  // drawn sharp over the picture

    engine::Ref<engine::Camera> levelCamera;  // on the object of the scene's ZidezorManager

    // The part of a texture of `texture` pixels the level draws into, for a game view of `view` screen
    // pixels; zero for an empty view.
    static engine::IVec2 PictureSize(engine::IVec2 view, engine::IVec2 texture);
    // The object layers of the quad and of the overlay (defined on first use).
    static int ScreenObjectLayer();
    static int OverlayObjectLayer();

    // Builds the screen camera on `object` and the quad under it, showing what `levelCamera` renders; the
    // level camera stops drawing the two layers.
    static LevelScreen& Build(engine::Object& object, engine::Camera& levelCamera);

    // Its per-frame step follows the phone layout's (-960), which sets this camera's viewport; its late step
    // follows the playfield fit's (-950), which sizes the level camera's view to the rectangle given in the
    // per-frame step, and comes before whatever looks through the screen camera (0).
    int ExecutionOrder() const override { return -940; }

protected:
    void Start() override { FitPicture(); }
    void Update() override { FitPicture(); }
    void LateUpdate() override { FollowLevelCamera(); }

private:
    // Gives the level camera its rectangle of the texture.
    void FitPicture();
    // Copies the level camera's view into the screen camera and sizes the quad.
    void FollowLevelCamera();

    engine::Ref<engine::MeshFilter> quad_;  // the ZidezorScreen quad, a child of this object
    engine::Vec2 uvMax_{1, 1};              // the corner of the picture in the texture, 0..1
};

}  // namespace QUOR::Levels::RpgIsoFight
