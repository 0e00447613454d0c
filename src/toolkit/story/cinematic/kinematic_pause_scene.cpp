/*
 * Builds the pause menu's object tree: a rig far from the scene holding a camera and a "Menu"
 * object with the veil, window, texts and marker. The KinematicPauseScreen component is added to
 * "Menu" at the end and finds its parts by child name, so the names here must match those in its
 * DeclareMembers. The entry texts are left empty, for the component fills them in when it starts.
 */
#include "toolkit/story/cinematic/kinematic_pause_scene.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "gameplay/screens/screen_texts.h"
#include "toolkit/story/cinematic/kinematic_pause_screen.h"

namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

constexpr float kFontPixel = 1.f / 16;  // world units per font pixel: the art's density
constexpr float kEntryX = -3.2f;        // left edge of the entries' texts
constexpr float kPanelWidth = 12, kPanelHeight = 11;
// With a height of 11 the window runs from -4.2 to 6.8, which takes in the title at 4.6 and the
// last entry at -2.
constexpr float kPanelY = 1.3f;  // the window's centre, between the title and the last entry
constexpr float kTitleY = 4.6f;
constexpr unsigned kTitleColour = 0xfff39a;  // lemon
// Back to front: the veil covers the scene, the window covers the veil, and texts and marker lie
// over both.
constexpr int kVeilOrder = 0, kPanelOrder = 1, kTextOrder = 2, kMarkerOrder = 3;

// Returns the renderer so that the caller can set its draw mode and size.
engine::SpriteRenderer& Picture(Object& object, const char* sprite, int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(engine::Sprites::Get(sprite));
    renderer.sortingOrder = order;
    return renderer;
}

engine::TextMesh& Label(Object& parent, const char* name, Vec3 place, float scale,
                        engine::TextAnchor anchor) {
    Object& object = parent.Child(name);
    object.GetTransform().SetLocalPosition(place);
    auto& text = object.AddComponent<engine::TextMesh>();
    // At scale 1 this is 10 / 16 = 0.625; the title, at scale 2, gets 1.25.
    text.characterSize = 10 * kFontPixel * scale;  // characterSize 1 is a tenth of a unit per font pixel
    text.anchor = anchor;
    text.sortingOrder = kTextOrder;
    return text;
}

}  // namespace

int KinematicPauseScene::Layer() {
    return engine::Layers::NameToLayerOrDefine(LayerName);
}

// Does not look for an existing menu: each call adds another rig.
KinematicPauseScreen& KinematicPauseScene::Add(engine::Scene& scene) {
    const int layer = Layer();
    Object& rig = scene.CreateObject("Cinematic Pause");
    rig.layer = layer;
    rig.GetTransform().SetLocalPosition({RigX, 0, 0});

    Object& view = rig.Child("Cinematic Pause Camera");
    view.GetTransform().SetLocalPosition({0, 0, -10});
    auto& camera = view.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = ViewHalfHeight;
    camera.clearFlags = engine::CameraClearFlags::DepthOnly;  // over the scene, whatever depth it left
    // One bit, for one layer: layer 9 would give 512. The camera draws the menu's layer and
    // nothing else, so the layer number must stay below 32.
    camera.cullingMask = 1u << layer;
    camera.depth = CameraDepth;

    Object& menuObject = rig.Child("Menu");

    // The veil over the whole view and the window in its middle.
    Object& background = menuObject.Child("Background");
    auto& veil = Picture(background.Child("Veil"), "story/veil", kVeilOrder);
    veil.drawMode = engine::SpriteDrawMode::Tiled;
    // 60 units a side, twice the 30 units the camera shows from bottom to top, which leaves room
    // for screens wider than high.
    veil.size = Vec2(4 * ViewHalfHeight);
    veil.GetTransform().SetLocalPosition({-2 * ViewHalfHeight, -2 * ViewHalfHeight, 0});
    auto& panel = Picture(background.Child("Panel"), "story/pause_panel", kPanelOrder);
    panel.drawMode = engine::SpriteDrawMode::Sliced;
    panel.size = {kPanelWidth, kPanelHeight};
    panel.GetTransform().SetLocalPosition({0, kPanelY, 0});

    // The title and the entries, the entries EntrySpacing apart around the middle.
    engine::TextMesh& title =
        Label(menuObject, "Title", {0, kTitleY, 0}, 2, engine::TextAnchor::MiddleCenter);
    title.color = engine::Color::Hex(kTitleColour);
    title.text = ScreenTexts::Upper(ScreenTexts::Read(ScreenTexts::Asset(TextTable))["title"]);
    // The entries stand at y 2, 0 and -2. They share a left edge, so the marker lines up on each
    // of them whatever the length of its text.
    Label(menuObject, "Continue", {kEntryX, EntrySpacing, 0}, 1, engine::TextAnchor::MiddleLeft);
    Label(menuObject, "Pass", {kEntryX, 0, 0}, 1, engine::TextAnchor::MiddleLeft);
    Label(menuObject, "Main menu", {kEntryX, -EntrySpacing, 0}, 1, engine::TextAnchor::MiddleLeft);

    // Keep this spelling: the component looks the child up by it.
    Object& marker = menuObject.Child("Selecter");
    Picture(marker, "story/pause_marker/0", kMarkerOrder);

    auto& menu = menuObject.AddComponent<KinematicPauseScreen>();
    // Start reads its texts from this table, so it has to be set before the component starts.
    menu.globJson = ScreenTexts::Asset(TextTable);
    // A frame absent from the atlas is skipped, so the list may hold fewer than four; the
    // animation takes its length from the list, not from this count.
    for (int frame = 0; frame < 4; ++frame)
        if (const engine::Sprite* sprite =
                engine::Sprites::Get("story/pause_marker/" + std::to_string(frame)))
            menu.selecterSprites.push_back(*sprite);
    return menu;
}
