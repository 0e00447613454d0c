/*
 * Puts a low-resolution camera picture on the screen through a second camera and a textured quad.
 * Build wires the two cameras and the quad together once. After that each frame has two halves:
 * FitPicture chooses the part of the texture to draw into and stores its corner in uvMax_, then
 * FollowLevelCamera copies the level camera's final view and maps that same part onto the quad.
 * Both halves rely on the same uvMax_, so the drawn and the shown rectangle agree.
 */
#include "scenes/level/level_screen.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "effects/image/zidezor_manager.h"
#include "effects/image/zidezor_screen.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/texture.h"
#include "scenes/level/rpg_iso_fight_scene.h"

namespace QUOR::Levels::RpgIsoFight {

namespace {

// Rounds up, for a not negative and b positive: 1081 over 360 gives 1440 / 360 = 4.
int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}

// A unit square centred on its origin, facing the camera, uvs set by the fit.
std::shared_ptr<engine::Mesh> Quad() {
    // A new mesh on each call, because the fit rewrites its uvs and a shared one would change
    // every quad using it.
    auto mesh = std::make_shared<engine::Mesh>("Zidezor Screen");
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
    mesh->SetUvs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    return mesh;
}

}  // namespace

// The larger of the two ratios decides n, so both sides fit. A 1080 x 1920 view on a 640 x 360
// texture needs 2 and 6, takes 6 and gets 180 x 320. A view smaller than the texture gives n = 1
// and keeps its own size.
engine::IVec2 LevelScreen::PictureSize(engine::IVec2 view, engine::IVec2 texture) {
    if (view.x <= 0 || view.y <= 0 || texture.x <= 0 || texture.y <= 0) return {0, 0};
    const int n = std::max({1, CeilDiv(view.x, texture.x), CeilDiv(view.y, texture.y)});
    return {std::min(CeilDiv(view.x, n), texture.x), std::min(CeilDiv(view.y, n), texture.y)};
}

int LevelScreen::ScreenObjectLayer() {
    return RpgIsoFightScene::ObjectLayer(ScreenLayer);
}

int LevelScreen::OverlayObjectLayer() {
    return RpgIsoFightScene::ObjectLayer(OverlayLayer);
}

LevelScreen& LevelScreen::Build(engine::Object& object, engine::Camera& levelCamera) {
    const int layer = ScreenObjectLayer();
    const unsigned mask = (1u << layer) | (1u << OverlayObjectLayer());
    auto& camera = object.AddComponent<engine::Camera>();
    camera.orthographic = true;
    // Drawn after the level camera, so the quad shows this frame's picture. The depth is read
    // once, here; a later change to the level camera's depth is not followed.
    camera.depth = levelCamera.depth + 1;
    camera.cullingMask = mask;
    camera.clearFlags = engine::CameraClearFlags::DepthOnly;  // the quad covers the whole view
    // Otherwise the level camera would draw the quad into the very texture the quad shows, and the
    // overlay would end up in the low-resolution picture.
    levelCamera.cullingMask &= ~mask;

    engine::Object& quad = object.Child("Zidezor Screen");
    quad.layer = layer;
    auto& filter = quad.AddComponent<engine::MeshFilter>(Quad());
    auto& renderer = quad.AddComponent<engine::MeshRenderer>();
    // Under everything the overlay holds.
    renderer.sortingLayerName = engine::SortingLayers::Names().front();
    renderer.sortingOrder = std::numeric_limits<int>::min();
    quad.AddComponent<ZidezorScreen>();

    auto& screen = object.AddComponent<LevelScreen>();
    screen.levelCamera = levelCamera;
    screen.quad_ = filter;
    return screen;
}

void LevelScreen::FitPicture() {
    engine::Camera* level = levelCamera.Get();
    const auto* own = GetComponent<engine::Camera>();
    if (!level || !own) return;
    // The texture the manager builds when it starts, or the one it holds.
    const ZidezorManager* manager = level->GetComponent<ZidezorManager>();
    const engine::RenderTexture* texture = manager ? manager->CameraTexture() : nullptr;
    const engine::IVec2 size = texture   ? engine::IVec2(texture->Width(), texture->Height())
                               : manager ? ZidezorManager::TextureSize(manager->forceDiv)
                                         : level->TargetSize();
    const engine::PixelRect view = own->GetPixelRect();
    const engine::IVec2 picture = PictureSize({view.width, view.height}, size);
    // An empty view or texture leaves the last rectangle and uvMax_ as they were.
    if (picture.x <= 0 || picture.y <= 0) return;
    // Camera rectangles and uvs both run from 0 to 1, so one pair serves for both: 180 x 320 in
    // 640 x 360 gives (0.28125, 0.889).
    uvMax_ = {static_cast<float>(picture.x) / static_cast<float>(size.x),
              static_cast<float>(picture.y) / static_cast<float>(size.y)};
    level->rect = {0, 0, uvMax_.x, uvMax_.y};
}

void LevelScreen::FollowLevelCamera() {
    const engine::Camera* level = levelCamera.Get();
    auto* own = GetComponent<engine::Camera>();
    if (!level || !own) return;
    const engine::Transform& from = level->GetTransform();
    GetTransform().SetPosition(from.Position());
    GetTransform().SetRotation(from.Rotation());
    own->orthographicSize = level->orthographicSize;  // the level camera is orthographic
    own->nearClipPlane = level->nearClipPlane;
    own->farClipPlane = level->farClipPlane;

    engine::MeshFilter* quad = quad_.Get();
    if (!quad || !quad->mesh) return;
    // At the far end of the view, behind whatever the overlay holds.
    const float height = 2 * own->orthographicSize;
    // Just short of the far plane, where the quad would risk being clipped: planes at 0 and 100
    // put it at 99.
    const float distance = own->nearClipPlane + (own->farClipPlane - own->nearClipPlane) * 0.99f;
    quad->GetTransform().SetLocalPosition({0, 0, distance});
    // An orthographic view is twice its size high: size 5 at 16:9 makes the unit quad 17.78 x 10.
    quad->GetTransform().SetLocalScale({height * own->Aspect(), height, 1});
    const std::vector<engine::Vec2> uvs = {{0, 0}, {uvMax_.x, 0}, uvMax_, {0, uvMax_.y}};
    // The mesh is touched only when the picture's share of the texture has changed.
    if (quad->mesh->Uvs() != uvs) quad->mesh->SetUvs(uvs);
}

}  // namespace QUOR::Levels::RpgIsoFight
