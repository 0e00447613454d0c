/*
 * Builds the hub scene around two cameras: one draws only the map's layer, the other draws all the
 * remaining layers over it. The cameras come first because the overlay, the menus and the marker's
 * follower are handed them. The text tables and the map follow, then the overlay, the menus and
 * the opening. Components that work on named children are added after those children. The fitting
 * helpers at the end size the canvas, the menu backdrop and the opening's backdrop to the current
 * view.
 */
#include "scenes/hub/challenge_map_select_scene.h"

#include <algorithm>

#include "data/state/data_manager.h"
#include "effects/image/image_effects.h"
#include "effects/image/lower_res.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "frontend/hub/flow/hub_image_steps.h"
#include "frontend/hub/flow/intro.h"
#include "frontend/hub/flow/mobile_menu_manager.h"
#include "frontend/hub/map/challenge_map_scene.h"
#include "frontend/hub/overlay/hub_overlay_scene.h"
#include "frontend/hub/settings/settings_scene.h"
#include "frontend/hub/start/start_screen_scene.h"
#include "gameplay/loader/loader.h"
#include "toolkit/text/glob_manager.h"
#include "toolkit/text/text_asset.h"

namespace QUOR::Menus::ChallengeMode {

namespace {

using engine::Object;

constexpr unsigned kSea = 0x22307a;  // navy: the map camera's clear colour, behind the map's own sea
// Also the menu canvas's plane distance: from a camera at z = -10 the canvas lands at z = 0.
constexpr float kCameraDistance = 10;
constexpr float kBackdropDistance = 1;  // the opening's backdrop, in front of the level camera

engine::Camera& BuildMapCamera(engine::Scene& scene, int mapLayer) {
    Object& object = scene.CreateObject("Main Camera");
    object.tag = "MainCamera";
    object.GetTransform().SetLocalPosition({0, 0, -kCameraDistance});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.depth = 0;
    // The map's bit alone, so nothing outside that layer can show up in the map's pixel effect.
    camera.cullingMask = 1u << mapLayer;
    camera.backgroundColor = engine::Color::Hex(kSea);
    object.AddComponent<MapCameraFit>();
    // Every map reveal sharpens from big pixels: the map waits hidden behind them.
    auto& pixels = object.AddComponent<LowerRes>();
    // Starts at the divisor of the blurred state, so the first frames do not show a sharp map
    // before its reveal.
    pixels.divideBy = HubImageSteps::BlurredDivisor;
    pixels.preserveSquarePixelRatio = true;
    return camera;
}

// Named after Loader::LevelCameraName because other code finds this camera by searching for that
// name. Rename it and the opening's backdrop, for one, no longer finds its camera.
engine::Camera& BuildLevelCamera(engine::Scene& scene, int mapLayer) {
    Object& object = scene.CreateObject(std::string(Loader::LevelCameraName));
    object.GetTransform().SetLocalPosition({0, 0, -kCameraDistance});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.depth = 10;
    // Keeps the map's colours on the screen: this camera draws later, at depth 10 against 0, and a
    // full clear would erase them.
    camera.clearFlags = engine::CameraClearFlags::DepthOnly;
    // The exact complement of the map camera's mask, so no layer is drawn by both. Layers defined
    // later are included as well, so a layer meant for another camera alone has to be taken out of
    // this mask.
    camera.cullingMask = ~(1u << mapLayer);
    // The screen changes' effects, off until a change runs; the glitch of the challenge tab.
    object.AddComponent<CropImageEffect>().SetEnabled(false);
    object.AddComponent<ColorHoverImageEffect>().SetEnabled(false);
    object.AddComponent<GlitchImageEffect>().SetEnabled(false);
    return camera;
}

// A UI root stretched over its parent.
Object& Stretched(Object& parent, const char* name) {
    Object& object = parent.Child(name);
    object.AddComponent<engine::RectTransform>().Stretch();
    return object;
}

// The start screen, the settings screen and their backdrop, under MobileMenuManager.
void BuildMenus(engine::Scene& scene, engine::Camera& levelCamera) {
    Object& root = scene.CreateObject("MobileMenu");
    root.AddComponent<engine::RectTransform>();
    auto& canvas = root.AddComponent<engine::Canvas>();
    // The level camera draws this canvas, so the menus take part in that camera's order and cover
    // the map.
    canvas.renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = levelCamera;
    canvas.planeDistance = kCameraDistance;
    canvas.sortingOrder = ChallengeMapSelectScene::MenusSortingOrder;
    root.AddComponent<engine::CanvasScaler>();
    root.AddComponent<HubCanvasFit>();

    // Created before the two screens, which are meant to show on top of it.
    Object& background = root.Child("Background");
    background.AddComponent<engine::RectTransform>();
    auto& image = background.AddComponent<engine::UiImage>();
    image.SetSprite(engine::Sprites::Get("start/backdrop"));
    image.raycastTarget = true;  // the map under it takes no taps while it shows
    // Sets the anchors, pivot and size of the rectangle, which is why it is not stretched like its
    // siblings.
    background.AddComponent<CoverParentRect>();
    StartScreenScene::Build(Stretched(root, "Menus"));
    SettingsScene::Build(Stretched(root, "Settings"));
    // Added once the background and both screens exist.
    root.AddComponent<MobileMenuManager>();
}

// The opening: on the phone only its backdrop is ever seen, the other parts belong to the desktop sequence.
void BuildIntro(engine::Scene& scene) {
    // Both halves of the opening are made as named objects with bare renderers. Apart from the
    // backdrop they get no sprite or text here, so they draw nothing yet.
    Object& intro = scene.CreateObject("Intro");
    Object& king = intro.Child("Intro Chicken King");
    // Placed in front of the level camera by CoverCameraView.
    Object& backdrop = king.Child("KingBackground");
    auto& renderer = backdrop.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(engine::Sprites::Get("intro/king_backdrop"));
    renderer.sortingOrder = ChallengeMapSelectScene::OpeningSortingOrder;
    backdrop.AddComponent<CoverCameraView>();
    for (const char* name : {"Castle", "KingHead", "WingRight", "WingLeft"})
        king.Child(name).AddComponent<engine::SpriteRenderer>();
    king.Child("NarrativeText").AddComponent<engine::TextMesh>();
    Object& start = intro.Child("Intro Start Screen");
    for (const char* name : {"ClearBackground", "Characters", "Title", "Copyright", "WhiteHover"})
        start.Child(name).AddComponent<engine::SpriteRenderer>();
    start.Child("PressButton").AddComponent<engine::TextMesh>();
    // Comes last, when the whole tree of parts is in place.
    intro.AddComponent<Intro>();
}

}  // namespace

// Defines the layer on its first use and returns the same number afterwards, so the cameras and
// the map agree whichever asks first.
int ChallengeMapSelectScene::MapObjectLayer() {
    return engine::Layers::NameToLayerOrDefine(MapLayer);
}

void ChallengeMapSelectScene::Register(engine::Engine& engine) {
    engine.RegisterScene(Name, Build);
}

void ChallengeMapSelectScene::Build(engine::Scene& scene) {
    // Called for its effect, with the result dropped: the saved data is ready before any of the
    // builders below asks for it.
    DataManager::Instance();
    const int mapLayer = MapObjectLayer();
    engine::Camera& mapCamera = BuildMapCamera(scene, mapLayer);
    engine::Camera& levelCamera = BuildLevelCamera(scene, mapLayer);
    scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();

    const auto table = KestradToolbox::Text::TextAsset::Load(HubOverlayScene::MainTextTable);
    const auto sub = KestradToolbox::Text::TextAsset::Load(HubOverlayScene::SubTextTable);
    // A missing main table is replaced by an empty one, "{}", so the manager always gets a table
    // to read. The second table is passed on as loaded.
    scene.CreateObject("GlobManager")
        .AddComponent<KestradToolbox::Text::GlobManager>(
            table ? *table : KestradToolbox::Text::TextAsset{HubOverlayScene::MainTextTable, "{}"}, sub);

    // The map first: its controller selects a point before the overlay first refreshes.
    Object& world = scene.CreateObject("Map");
    const ChallengeMapParts map = ChallengeMapScene::Build(world, mapLayer);
    // Needs both the camera and the finished map, so it cannot move above either.
    ChallengeMapScene::FollowMarker(mapCamera, map);

    HubOverlayScene::Build(scene, &levelCamera);
    BuildMenus(scene, levelCamera);
    BuildIntro(scene);
}

// ---------------------------------------------------------------------------------------------- helpers

void HubCanvasFit::Fit() {
    // Picks the reference size by the shape of the camera's own pixel area, which may be smaller
    // than the screen. The short side then always measures ShortSide units.
    auto* scaler = GetComponent<engine::CanvasScaler>();
    auto* canvas = GetComponent<engine::Canvas>();
    if (!scaler || !canvas) return;
    // Used when the canvas has no camera. A square is not wider than it is high, so it is treated
    // as upright.
    engine::Vec2 screen(1, 1);
    if (engine::Camera* camera = canvas->worldCamera.Get()) {
        const engine::PixelRect view = camera->GetPixelRect();
        screen = {static_cast<float>(view.width), static_cast<float>(view.height)};
    }
    const bool landscape = screen.x > screen.y;
    scaler->scaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution =
        landscape ? engine::Vec2(ShortSide * 16 / 9, ShortSide) : engine::Vec2(ShortSide, ShortSide * 16 / 9);
    // 1 scales by the height and 0 by the width, in each case the short side.
    scaler->matchWidthOrHeight = landscape ? 1.f : 0.f;
}

// Enlarges the image evenly until it covers its parent, and lets the excess hang over two sides.
// If a component, the parent or the sprite is missing, the rectangle keeps its last values.
void CoverParentRect::Cover() {
    auto* image = GetComponent<engine::UiImage>();
    auto* rect = GetComponent<engine::RectTransform>();
    engine::Object* parent = GetObject().Parent();
    auto* parentRect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    if (!image || !rect || !parentRect || !image->sprite) return;
    const engine::Vec2 sprite(image->sprite->rect.width, image->sprite->rect.height);
    const engine::Rect parentArea = parentRect->LocalRect();
    const engine::Vec2 area(parentArea.width, parentArea.height);
    if (sprite.x <= 0 || sprite.y <= 0) return;
    // The larger ratio covers and the smaller would leave bars. A 320 by 180 sprite in a 540 by
    // 960 area has ratios of 1.69 and 5.33. Taking 5.33 gives 1707 by 960, cut off at the left and
    // right.
    const float scale = std::max(area.x / sprite.x, area.y / sprite.y);
    // With both anchors on one point, the size delta below is the rectangle's full size.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = sprite * scale;
}

// Does for a world sprite what CoverParentRect does on a canvas, measuring in world units instead
// of pixels.
void CoverCameraView::Cover() {
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    engine::Camera* camera = nullptr;
    // If several cameras match the name, the last one in the list is used.
    for (engine::Camera* c : engine::Camera::All())
        if (c->GetObject().name.find(Loader::LevelCameraName) != std::string::npos) camera = c;
    if (!renderer || !renderer->sprite || !camera) return;
    const engine::Vec2 size = renderer->sprite->Size();
    if (size.x <= 0 || size.y <= 0) return;
    // The orthographic size is half the view's height. A size of 5 with an aspect of 0.5 gives a
    // view of 5 by 10, and a 4 by 4 sprite is then scaled by max(1.25, 2.5) = 2.5 to 10 by 10.
    const float height = 2 * camera->orthographicSize;
    const float width = height * camera->Aspect();
    const float scale = std::max(width / size.x, height / size.y);
    engine::Transform& transform = GetTransform();
    const engine::Vec3 at = camera->GetTransform().Position();
    // One unit in front of the camera: from z = -10 that is z = -9, nearer than what lies at z =
    // 0.
    transform.SetPosition({at.x, at.y, at.z + kBackdropDistance});
    // A local scale, so it is right only while the parents stay at scale 1, as BuildIntro leaves
    // them.
    transform.SetLocalScale({scale, scale, 1});
}

}  // namespace QUOR::Menus::ChallengeMode
