// The desktop parts of the hub scene: the challenge HUD, the validate animation's chicken and icon row, and
// the cameras that draw them.

#include <algorithm>
#include <string>

#include "data/state/data_manager.h"
#include "effects/image/image_effects.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "frontend/desktop/challenge_action_button.h"
#include "frontend/desktop/challenge_hud.h"
#include "frontend/desktop/desktop_map_flow.h"
#include "frontend/desktop/map_titles.h"
#include "frontend/desktop/validation_cast.h"
#include "gameplay/loader/loader.h"
#include "scenes/desktop/desktop_scenes.h"
#include "scenes/hub/challenge_map_select_scene.h"

namespace {

using engine::Color;
using engine::Object;
using engine::SpriteRenderer;
using engine::Vec2;
using engine::Vec3;
using namespace QUOR::Menus::ChallengeMode;

// Divides by the 90 art pixels that make one world unit, so sizes below can be written in art
// pixels: 9 * kArtPixel is 0.1 units.
constexpr float kArtPixel = 1.f / 90;  // world units of one HUD art pixel (the desktop atlas's density)
constexpr float kFontPixel = 10 * kArtPixel;  // a text mesh's character size for one font pixel per art pixel
// An icon 16 pixels wide is one unit wide at its own density. Scaled by 16 / 90 = 0.178 it covers
// 16 HUD art pixels.
constexpr float kMapIconScale = 16 * kArtPixel;  // the map's 16-pixel-a-unit icons at the HUD's density

// The HUD's sorting order, back to front.
constexpr int kFrameOrder = 0;
constexpr int kIconOrder = 2;
// The full medals take the next order, 4, so that they cover the empty ones.
constexpr int kMedalOrder = 3;
// A panel spends this order and the two after it (10 to 12). The veil takes kTextOrder + 1, so
// keep those numbers free when adding parts.
constexpr int kPanelOrder = 10;
constexpr int kTextOrder = 20;

// The validate animation on the map: over the marker (400), the chicken and then the icons.
constexpr int kChickenOrder = 420;
constexpr int kIconsOrder = 430;
constexpr float kChickenScale = 3;    // the enemies' 48 pixels a unit on the map's 16
constexpr float kIconsHeight = 1.9f;  // world units above the map camera's centre
constexpr float kIconsScale = 0.25f;  // the row's icons are drawn 4 times: the map's own density

constexpr unsigned kLemon = 0xfff39a;
constexpr unsigned kInk = 0x120c1e;

// Sets the layer on the object and, depth first, on everything below it at that moment. Children
// added later are not touched, so call it once the tree is finished.
void MoveToLayer(Object& object, int layer) {
    object.layer = layer;
    for (Object* child : object.Children()) MoveToLayer(*child, layer);
}

// Adds a new renderer on every call, so use it once per object. The reference it returns lets
// callers go on to set the colour, draw mode or size.
SpriteRenderer& Draw(Object& object, const std::string& sprite, int order) {
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(engine::Sprites::Get(sprite));
    renderer.sortingOrder = order;
    return renderer;
}

// The position is local to `parent`, with z at 0: depth between HUD parts comes from sorting
// orders alone.
Object& Placed(Object& parent, const char* name, Vec2 at) {
    Object& object = parent.Child(name);
    object.GetTransform().SetLocalPosition({at, 0});
    return object;
}

// Leaves the string itself unset. `pixels` is how many art pixels one font pixel takes: 2 gives a
// character size of 2 * 10 / 90 = 0.222.
engine::TextMesh& Text(Object& object, float pixels, Color color, engine::TextAnchor anchor) {
    auto& text = object.AddComponent<engine::TextMesh>();
    text.characterSize = pixels * kFontPixel;
    text.color = color;
    text.anchor = anchor;
    text.alignment = engine::TextLineAlignment::Center;
    text.sortingOrder = kTextOrder;
    return text;
}

// One difficulty of the chooser, `y` above the container's centre.
ChallengeDifficultyPanel& Panel(Object& panels, const char* name, const char* difficulty, float y) {
    Object& panel = Placed(panels, name, {0, y});
    Draw(panel, std::string("desktop/panel_") + difficulty, kPanelOrder);
    // 11 - 54 = -43 art pixels, which is 0.478 units left of the panel's centre.
    const Vec2 medal{(11 - 54) * kArtPixel, 0};  // the well on the panel's left
    // The two medals share one spot. The full one sorts one higher and hides the empty one
    // whenever it is drawn.
    Draw(Placed(panel, "MedalEmpty", medal), "desktop/medal_empty", kPanelOrder + 1);
    Draw(Placed(panel, "MedalFull", medal), std::string("desktop/medal_") + difficulty, kPanelOrder + 2);
    Text(Placed(panel, "DifficultyTitle", {9 * kArtPixel, 0}), 1, Color::Hex(kInk),
         engine::TextAnchor::MiddleCenter);
    // One order above the text (21 against 20), so the veil tints the title as well as the panel
    // and its medal.
    Draw(panel.Child("Hover"), "desktop/panel_veil", kTextOrder + 1).color =
        ChallengeDifficultyPanel::InactiveVeil;
    return panel.AddComponent<ChallengeDifficultyPanel>();  // once its parts exist: it wires them
}

// Builds the chooser at the middle of the view's right edge. Its parts are children placed
// relative to the anchored object, so moving the offset moves the arrows and panels together.
void BuildSelector(Object& hud, engine::Camera& camera) {
    Object& selector = hud.Child("DifficultySelector");
    auto& anchor = selector.AddComponent<ViewAnchor>();
    anchor.camera = camera;
    // The right edge at half height, then 0.72 units in and 0.42 down. On a 16:9 view, 1.778 units
    // to each side, that puts the selector at x = 1.058 from the camera's centre.
    anchor.viewport = {1, 0.5f};
    anchor.offset = {-0.72f, -0.42f};
    Draw(Placed(selector, "Arrow Up", {-0.68f, 0.07f}), "desktop/arrow_up", kPanelOrder);
    Draw(Placed(selector, "Arrow Down", {-0.68f, -0.07f}), "desktop/arrow_down", kPanelOrder);
    Object& panels = selector.Child("Panels");
    // Normal sits on the container's centre, with Easy one PanelStep above it and Hard one below.
    ChallengeDifficultyPanel& easy = Panel(panels, "Easy", "easy", ChallengeDifficultySelector::PanelStep);
    ChallengeDifficultyPanel& normal = Panel(panels, "Normal", "normal", 0);
    ChallengeDifficultyPanel& hard = Panel(panels, "Hard", "hard", -ChallengeDifficultySelector::PanelStep);
    auto& chooser = selector.AddComponent<ChallengeDifficultySelector>();
    // The references are set after the component is added, so they are still empty while it is
    // being added.
    chooser.easyPanel = easy;
    chooser.normalPanel = normal;
    chooser.hardPanel = hard;
}

// The blinking prompt of the validate control, in the screen's lower right corner.
void BuildActionButton(Object& hud) {
    Object& canvasObject = hud.Child("ActionButtonCanvas");
    canvasObject.AddComponent<engine::RectTransform>();
    canvasObject.AddComponent<engine::Canvas>().sortingOrder = 60;
    auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    // Matching height alone makes the prompt's size depend only on how tall the screen is: at 1080
    // pixels one canvas unit is 2 pixels, whatever the width.
    scaler.scaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {960, 540};
    scaler.matchWidthOrHeight = 1;
    Object& prompt = canvasObject.Child("ActionButton");
    auto& rect = prompt.AddComponent<engine::RectTransform>();
    // Anchors and pivot all sit in the lower right corner, so the position below is a plain
    // margin: 24 units in from the right and 24 up.
    rect.anchorMin = rect.anchorMax = {1, 0};
    rect.pivot = {1, 0};
    rect.anchoredPosition = {-24, 24};
    // 17 by 18 at three times the size, 51 by 54 canvas units.
    rect.sizeDelta = {17 * 3, 18 * 3};
    auto& image = prompt.AddComponent<engine::UiImage>();
    // The prompt is only a picture, so pointer hits go through it to whatever lies beneath.
    image.raycastTarget = false;
    auto& button = prompt.AddComponent<ChallengeActionButton>();
    button.xboxButtonIcon = engine::Sprites::Get("prompts/xbox/a");
    button.playstationButtonIcon = engine::Sprites::Get("prompts/playstation/cross");
    button.pcIcon = engine::Sprites::Get("prompts/computer/enter");
    button.mobileIcon = engine::Sprites::Get("prompts/mobile/tap");
    button.switchConcreteIcon = engine::Sprites::Get("prompts/switch/b");
    button.switchAbstractIcon = engine::Sprites::Get("prompts/switch/a");
    // The key caps are wider than the face buttons: each icon keeps its shape.
    image.preserveAspect = true;
}

// Builds the HUD camera first because both anchors refer to it, then the parts. The layer is
// applied to the finished tree, and the ChallengeHud component comes last.
void BuildHud(engine::Scene& scene, int hudLayer) {
    Object& cameraObject = scene.CreateObject("Challenge HUD Camera");
    cameraObject.layer = hudLayer;
    cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 1;
    // The hub's cameras draw in order of depth: the map at 0, the map sprites at 5, the level
    // camera at 10, and this one on top at 20.
    camera.depth = 20;
    // Clears depth but keeps the colours already drawn, otherwise the HUD would wipe out the hub
    // beneath it.
    camera.clearFlags = engine::CameraClearFlags::DepthOnly;
    camera.cullingMask = 1u << hudLayer;
    // Takes over orthographicSize from here on. The 1 set above is only the starting value.
    cameraObject.AddComponent<MinimumViewFit>();

    Object& hud = scene.CreateObject("ChallengeHud");
    hud.layer = hudLayer;

    // The banner along the top: the region, the challenge, its effects and its medals.
    Object& banner = hud.Child("Banner");
    auto& anchor = banner.AddComponent<ViewAnchor>();
    anchor.camera = camera;
    // The top centre of the view. The banner's centre hangs 0.54 below the edge and the frame is 1
    // unit high, so a gap of 0.04 stays above it.
    anchor.viewport = {0.5f, 1};
    anchor.offset = {0, -0.54f};
    auto& frame = Draw(banner, "desktop/hud_frame", kFrameOrder);
    // Slicing lets the frame grow to the size below without stretching its corners. At 3.2 units
    // it fits within the 3.5 that MinimumViewFit guarantees across.
    frame.drawMode = engine::SpriteDrawMode::Sliced;
    frame.size = {3.2f, 1.0f};
    // Text returns the mesh, and GetObject leads back to its object, so the Title component sits
    // beside the mesh. The subtitle is built the same way.
    Text(Placed(banner, "Title", {0, 0.42f}), 2, Color::Hex(kLemon), engine::TextAnchor::UpperCenter)
        .GetObject()
        .AddComponent<Title>();
    Text(Placed(banner, "Subtitle", {0, 0.05f}), 1, Color::White(), engine::TextAnchor::UpperCenter)
        .GetObject()
        .AddComponent<Subtitle>();
    const char* slots[] = {"Handicap1", "Handicap2", "Handicap3", "Handicap4"};
    // Slots run right from x = -1.3 in steps of 0.19: -1.3, -1.11, -0.92, -0.73. `slots` holds
    // four names, so HandicapSlots must not exceed four.
    for (int i = 0; i < ChallengeHud::HandicapSlots; ++i) {
        Object& slot = Placed(banner, slots[i], {-1.3f + 0.19f * static_cast<float>(i), -0.3f});
        slot.GetTransform().SetLocalScale({kMapIconScale, kMapIconScale, 1});
        // The renderer starts without a sprite, so an unused slot draws nothing.
        slot.AddComponent<SpriteRenderer>().sortingOrder = kIconOrder;
    }
    const struct {
        const char* empty;
        const char* full;
        const char* difficulty;
    } medals[] = {{"MedalEasyEmpty", "MedalEasyFull", "easy"},
                  {"MedalNormalEmpty", "MedalNormalFull", "normal"},
                  {"MedalHardEmpty", "MedalHardFull", "hard"}};
    // Medals stand at x = 0.96, 1.13 and 1.30, so the last mirrors the first handicap slot at
    // -1.3.
    for (int i = 0; i < 3; ++i) {
        const Vec2 at{0.96f + 0.17f * static_cast<float>(i), -0.3f};
        Draw(Placed(banner, medals[i].empty, at), "desktop/medal_empty", kMedalOrder);
        Draw(Placed(banner, medals[i].full, at), std::string("desktop/medal_") + medals[i].difficulty,
             kMedalOrder + 1);
    }

    BuildSelector(hud, camera);
    BuildActionButton(hud);
    // Covers the selector and the prompt's canvas too. A part created after this line would keep
    // its own layer, and the HUD camera draws only hudLayer.
    MoveToLayer(hud, hudLayer);
    hud.AddComponent<ChallengeHud>();  // once every part exists: it wires them
}

// The chicken standing by the road and the icon row riding on the map camera, both drawn by the sprites
// camera; invisible until the animation shows them.
void BuildValidationCast(engine::Scene& scene, Object& mapCamera, int spritesLayer) {
    Object& chicken = scene.CreateObject("ChickenSelecter");
    chicken.layer = spritesLayer;
    chicken.GetTransform().SetLocalScale({kChickenScale, kChickenScale, 1});
    Draw(chicken, "enemies/classic_white/idle0", kChickenOrder);
    chicken.AddComponent<engine::Animator>("desktop/chicken");
    chicken.AddComponent<ChickenSelecter>();

    // A child of the map camera, so the row stays put on the screen while the camera follows the
    // marker.
    Object& holder = mapCamera.Child("ValidationIcons");
    holder.layer = spritesLayer;
    // The row lays its icons from their centres: half an icon right puts its middle on the camera's.
    const engine::Sprite* sample = engine::Sprites::Get("map/effect_zoom");
    // Half the distance from one icon's centre to the next. If the sample sprite is missing the
    // shift is 0 and the row is merely off centre.
    const float halfIcon =
        sample ? (sample->Size().x * EffectIcons::IconScale + EffectIcons::SpaceBetween) / 2 : 0;
    // The shift is measured inside the scaled holder, so it is multiplied by kIconsScale to become
    // camera units. The hub's map camera stands at z = -10, so a local z of 10 puts the row at z =
    // 0.
    holder.GetTransform().SetLocalPosition({halfIcon * kIconsScale, kIconsHeight, 10});
    holder.GetTransform().SetLocalScale({kIconsScale, kIconsScale, 1});
    Object& row = holder.Child("EffectIcons");
    for (int i = 0; i < DesktopScenes::EffectIconCount; ++i) {
        Object& icon = row.Child("Icon " + std::to_string(i + 1));
        icon.GetTransform().SetLocalScale({EffectIcons::IconScale, EffectIcons::IconScale, 1});
        icon.AddComponent<SpriteRenderer>().sortingOrder = kIconsOrder;
    }
    // Added after the loop, so the icon children already exist when the component arrives.
    row.AddComponent<EffectIcons>();
}

}  // namespace

// Registers the hub's name again with a builder that wraps the plain one. IsMobileVersion is read
// at each build, not here, so it may still change between this call and the scene's opening.
void DesktopScenes::Register(engine::Engine& engine) {
    engine.RegisterScene(CongratulationsScene, BuildCongratulations);
    engine.RegisterScene(ChallengeMapSelectScene::Name, [](engine::Scene& scene) {
        ChallengeMapSelectScene::Build(scene);
        if (!DataManager::IsMobileVersion) AddToHub(scene);
    });
}

int DesktopScenes::Layer(const char* name) {
    return engine::Layers::NameToLayerOrDefine(name);
}

// Expects the hub's cameras to exist already. It first takes the two layers away from the level
// camera, then hangs the sprites camera on the map camera, and finally builds the cast, the HUD
// and the flow that runs over them.
void DesktopScenes::AddToHub(engine::Scene& scene) {
    const int hudLayer = Layer(HudLayer);
    const int spritesLayer = Layer(SpritesLayer);
    // The level camera draws every layer except the map's, so without this it would draw the HUD
    // and the chicken a second time. Cameras are recognised by a part of their name.
    for (engine::Camera* camera : engine::Camera::All())
        if (camera->GetObject().name.find(Loader::LevelCameraName) != std::string::npos)
            camera->cullingMask &= ~((1u << hudLayer) | (1u << spritesLayer));

    // With no main camera there is nothing to ride on: the HUD and the flow are left out too,
    // though the masks above have already changed.
    engine::Camera* main = engine::Camera::Main();
    if (!main) return;
    Object& mapCamera = main->GetObject();
    // The map darkens under the validate animation; the sprites camera draws over it.
    mapCamera.AddComponent<ColorHoverImageEffect>();
    // Being a child keeps it at the map camera's position. MatchParentView copies the zoom, so
    // both cameras frame the same view.
    Object& spritesObject = mapCamera.Child("Map Sprites Camera");
    spritesObject.layer = spritesLayer;
    auto& sprites = spritesObject.AddComponent<engine::Camera>();
    sprites.orthographic = true;
    // Above the map at 0 but below the level camera at 10, so what that camera draws still covers
    // the map sprites.
    sprites.depth = main->depth + 5;
    sprites.clearFlags = engine::CameraClearFlags::DepthOnly;
    sprites.cullingMask = 1u << spritesLayer;
    spritesObject.AddComponent<MatchParentView>();

    BuildValidationCast(scene, mapCamera, spritesLayer);
    BuildHud(scene, hudLayer);
    // Comes last, when the cast and the HUD are both in the scene.
    scene.CreateObject("DesktopMapFlow").AddComponent<DesktopMapFlow>().validationLayer = spritesLayer;
}

// ---------------------------------------------------------------------------------------------- helpers

void MinimumViewFit::Fit() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    const float aspect = camera->Aspect();
    // The orthographic size is half the view's height, so halfWidth / aspect is the height needed
    // to show the full width. At 4:3 that is 1.75 / 1.333 = 1.31, which wins over 1. At 16:9 it is
    // 0.98, so halfHeight wins. An aspect of 0 would divide by zero and falls back to halfHeight.
    camera->orthographicSize = aspect > 0 ? std::max(halfHeight, halfWidth / aspect) : halfHeight;
}

// Recomputes the position from the camera's current size and aspect, so the object keeps to its
// edge when the window changes. The camera is taken to be unrotated. With no camera the object
// stays where it is.
void ViewAnchor::Place() {
    engine::Camera* view = camera.Get();
    if (!view) return;
    const float halfHeight = view->orthographicSize;
    const float halfWidth = halfHeight * view->Aspect();
    const Vec3 centre = view->GetTransform().Position();
    const float z = GetTransform().Position().z;
    // viewport * 2 - 1 turns 0, 0.5 and 1 into -1, 0 and 1, meaning one edge, the centre and the
    // other edge.
    GetTransform().SetPosition({centre.x + (viewport.x * 2 - 1) * halfWidth + offset.x,
                                centre.y + (viewport.y * 2 - 1) * halfHeight + offset.y, z});
}

// Copies the size alone: depth, mask and clear flags stay this camera's own. If either camera is
// missing, the size is left as it was.
void MatchParentView::LateUpdate() {
    Object* parent = GetObject().Parent();
    auto* own = GetComponent<engine::Camera>();
    auto* theirs = parent ? parent->GetComponent<engine::Camera>() : nullptr;
    if (own && theirs) own->orthographicSize = theirs->orthographicSize;
}
