// The scene "ChallengeCongratulations": the heroes on their podium under a sky of fireworks, the
// congratulation lettering above them, the dialogue box and the cinematic pause menu.

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "frontend/desktop/challenge_congratulations_manager.h"
#include "scenes/desktop/desktop_scenes.h"
#include "toolkit/story/cinematic/kinematic_pause_scene.h"
#include "toolkit/story/text/dialog_box_scene.h"

namespace {

using engine::Object;

constexpr unsigned kInk = 0x120c1e;
constexpr float kPodiumY = -0.92f;  // world y of the podium's foot: the heroes' resting place
constexpr float kLetteringY = 0.66f;

// Adds a renderer showing the named sprite. Higher orders draw over lower ones: the backdrop uses
// 0, the heroes 10 and the lettering 20, which leaves room between them.
engine::SpriteRenderer& Draw(Object& object, const char* sprite, int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(engine::Sprites::Get(sprite));
    renderer.sortingOrder = order;
    return renderer;
}

}  // namespace

void DesktopScenes::BuildCongratulations(engine::Scene& scene) {
    Object& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographic = true;
    // This is half the view's height, so the view initially spans y from -1 to 1 and the podium's
    // foot at -0.92 sits 0.08 above the bottom edge.
    camera.orthographicSize = 1;
    camera.backgroundColor = engine::Color::Hex(kInk);
    cameraObject.AddComponent<MinimumViewFit>().halfWidth = 1.25f;

    Object& sky = scene.CreateObject("Backdrop");
    Draw(sky, "desktop/backdrop", 0);
    // Cover does nothing until it has this camera.
    sky.AddComponent<CoverView>().camera = camera;

    Object& root = scene.CreateObject("Congratulations");
    Object& stage = root.Child("Stage");
    // The height is set on the parent, so a local position of zero for the heroes means standing
    // on the podium.
    stage.GetTransform().SetLocalPosition({0, kPodiumY, 0});
    Draw(stage.Child("Heroes"), "desktop/heroes", 10);
    Object& lettering = root.Child("CongratulationsText");
    lettering.GetTransform().SetLocalPosition({0, kLetteringY, 0});
    Draw(lettering, "desktop/congratulations", 20);
    root.AddComponent<ChallengeCongratulationsManager>();  // once its pictures exist: it wires them

    DialogBoxScene::Add(scene);
    KinematicPauseScene::Add(scene);
}

void CoverView::Cover() {
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    engine::Camera* view = camera.Get();
    if (!renderer || !renderer->sprite || !view) return;
    const engine::Vec2 size = renderer->sprite->Size();
    // An empty sprite would make the divisions below meaningless.
    if (size.x <= 0 || size.y <= 0) return;
    const float height = 2 * view->orthographicSize;
    const float width = height * view->Aspect();
    // The larger ratio fills both directions, at the price of cropping one. For a 3.2x2 view and a
    // 4x2 sprite the ratios are 0.8 and 1; taking 0.8 would leave 0.4 of the height bare.
    const float scale = std::max(width / size.x, height / size.y);
    const engine::Vec3 at = view->GetTransform().Position();
    // Follows the camera in x and y but keeps its own z, since taking the camera's would put the
    // picture in the camera's plane.
    GetTransform().SetPosition({at.x, at.y, GetTransform().Position().z});
    // A local scale matches the world size computed above only while no parent is scaled; the
    // backdrop is created at the scene's root.
    GetTransform().SetLocalScale({scale, scale, 1});
}
