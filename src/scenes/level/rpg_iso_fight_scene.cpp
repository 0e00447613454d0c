#include "scenes/level/rpg_iso_fight_scene.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/challenges/challenge_catalogue.h"
#include "challenge/fight/actors/actor_templates.h"
#include "challenge/fight/actors/enemies_manager.h"
#include "challenge/fight/actors/team.h"
#include "challenge/fight/level/rpg_iso_level_manager.h"
#include "challenge/fight/story/story_level_scene.h"
#include "challenge/world/canons.h"
#include "challenge/world/effects_manager.h"
#include "challenge/world/iso_view.h"
#include "challenge/world/world_scene.h"
#include "effects/image/draw_on_zidezor_texture.h"
#include "effects/image/zidezor_manager.h"
#include "effects/special/special_effect_manager.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/shader.h"
#include "gameplay/level/level_scene.h"
#include "gameplay/level/mobile_game_ui_manager.h"
#include "gameplay/loader/level_loader.h"
#include "gameplay/multiplayer/multiplayer_status_layout.h"
#include "gameplay/screens/level_screens_scene.h"
#include "gameplay/screens/ui_over_world_object.h"
#include "scenes/level/level_screen.h"
#include "toolkit/base/camera_components.h"
#include "toolkit/base/motion_components.h"

namespace QUOR::Levels::RpgIsoFight {

namespace {

constexpr unsigned kWorldBackground = 0x1b1a2c;  // under the backdrop, seen only before it is drawn
constexpr float kViewPixelsPerUnit =
    IsoView::kArtPixelsPerUnit / IsoView::kSpriteScale;  // art px a view unit
// Of the free view's height, how far below its middle the framed point sits. In the middle, the heroes
// stand left of the centre target and the enemies above and right of it, clear of the popups.
constexpr float kFrameLow = 0.0f;

// The multiplayer faces: the row's centre in the level camera's units, and its scale.
constexpr float kPlayersY = -5.2f;
constexpr float kPlayersScale = 0.8f;

// Every shader the level draws with, but the special effects' (which compile theirs in challenge mode):
// compiled while the scene is built, as a compile on the first frame that needs one would stall that frame,
// mid-song.
constexpr std::string_view kLevelShaders[] = {
    "Sprites/Default",        // sprites, the HUD, the level picture on screen
    "Text/Default",           // the pause and game-over texts
    "Particles/Default",      // the canons, the game-over rain
    "Sprites/Scenery",        // the map tiles
    "Sprites/SceneryShade",   //
    "Unlit/IsoBackdrop",      // the backdrop behind the tiles
    "Sprites/Behind Object",  // fighters hidden behind scenery
    "Unlit/ColorHover",       // the story levels' flashes
    "Sprites/Glitch",         // the player's death, in every mode
    "Hidden/BlitCopy",        // the copies between image effects
};

}  // namespace

// ---------------------------------------------------------------------------------------------- camera

int FightCamera::PixelScale(int viewWidth) {
    return std::max(1, static_cast<int>(static_cast<float>(viewWidth) / kArtPixelsAcross));
}

void FightCamera::Follow() {
    auto* camera = GetObject().GetComponentInChildren<engine::Camera>();
    if (!camera) return;
    if (const engine::Camera* level = levelCamera.Get()) camera->rect = level->rect;
    const engine::PixelRect view = camera->GetPixelRect();
    if (view.width <= 0 || view.height <= 0) return;

    const float scale = static_cast<float>(PixelScale(view.width));
    camera->orthographicSize = static_cast<float>(view.height) / (2 * scale * kViewPixelsPerUnit);

    const engine::Object* heroes = team.Get();
    const float x = heroes ? heroes->GetTransform().Position().x : 0.f;
    engine::Vec3 framed(x + kAhead, 0, 0);
    // A camera link on the rig pans the view by its offset (the story levels' scripts move it).
    if (const auto* link = GetComponent<KestradToolbox::CameraLink>()) framed += link->offset;
    // The HUD covers the top of the view: frame the point in the part below it.
    const float viewHeight = 2 * camera->orthographicSize;
    const float free = 1 - std::clamp(hudShare, 0.f, 0.9f);
    const float below = viewHeight * (1 - free) / 2 + viewHeight * free * kFrameLow;
    GetTransform().SetRotation(IsoView::CameraRotation());
    GetTransform().SetPosition(framed - IsoView::CameraForward() * kDistance + IsoView::CameraUp() * below);
}

// ---------------------------------------------------------------------------------------------- scene

int RpgIsoFightScene::ObjectLayer(const char* name) {
    return engine::Layers::NameToLayerOrDefine(name);
}

int RpgIsoFightScene::WorldObjectLayer() {
    return ObjectLayer(WorldLayer);
}

void RpgIsoFightScene::MoveToLayer(engine::Object& object, int layer) {
    if (object.layer != engine::Layers::NameToLayer(IsoView::kFloorObjectLayer)) object.layer = layer;
    for (engine::Object* child : object.Children()) MoveToLayer(*child, layer);
}

void RpgIsoFightScene::Register(engine::Engine& engine) {
    RpgIsoLevelManager::InstallVariations();
    ChallengeCatalogue::Install();
    InstallCanonEffectAccess();
    engine.RegisterScene(LevelLoader::LevelSceneName, Build);
}

void RpgIsoFightScene::Build(engine::Scene& scene) {
    using engine::Object;
    const int floorLayer = IsoView::EnsureLayers();
    const int worldLayer = WorldObjectLayer();
    const unsigned worldMask = (1u << worldLayer) | (1u << floorLayer);

    // The rhythm level and its screens.
    const LevelSceneParts parts = LevelScene::Build(scene);
    LevelScreensScene::AddTo(scene, parts);
    auto* levelCamera = parts.levelCamera->GetComponent<engine::Camera>();
    levelCamera->clearFlags = engine::CameraClearFlags::DepthOnly;
    levelCamera->cullingMask &= ~worldMask;

    // The level camera renders into the low-resolution texture, which the screen camera shows in the game
    // view: the phone layout gives the view's viewport to the screen camera, and screen items placed over
    // the level's objects look through it.
    parts.levelCamera->AddComponent<ZidezorManager>();
    Object& screenObject = scene.CreateObject("Level Screen Camera");
    LevelScreen::Build(screenObject, *levelCamera);
    auto* screenCamera = screenObject.GetComponent<engine::Camera>();
    if (Object* ui = parts.canvas ? parts.canvas->Parent() : nullptr)
        if (auto* layout = ui->GetComponent<MobileGameUIManager>()) layout->zidezorCamera = *screenCamera;
    if (Object* title = parts.gameViewHover ? parts.gameViewHover->FindDescendant("GameOver") : nullptr)
        if (auto* follow = title->GetComponent<UiOverWorldObject>()) follow->camera = *screenCamera;
    // The desktop variant's HUD stays sharp, as the phone's does.
    for (Object* root : scene.RootObjects())
        if (root->name == "Info Bar" || root->name == "Status")
            MoveToLayer(*root, LevelScreen::OverlayObjectLayer());
    // The faces of local multiplayer in a row along the bottom of the game view, sharp as the HUD; the row
    // shows only while players have joined.
    Object& players = scene.CreateObject("Multiplayer");
    players.GetTransform().SetLocalPosition({0, kPlayersY, 0});
    players.GetTransform().SetLocalScale({kPlayersScale, kPlayersScale, 1});
    MultiplayerStatusLayout::Build(players);
    MoveToLayer(players, LevelScreen::OverlayObjectLayer());

    // The fight world, seen by its own camera under the level camera. It is the main camera: the world's
    // sprites turn to face the main camera. The rig follows the fight; the camera in it is free to shake
    // (the beat shake of the challenges) across the view.
    Object& world = scene.CreateObject("Fight World");
    Object& rig = scene.CreateObject("World Camera");
    Object& cameraObject = rig.Child("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.AddComponent<KestradToolbox::GameObjectShaker2D>();
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    cameraObject.AddComponent<DrawOnZidezorTexture>();  // into the level camera's picture, under it
    camera.orthographic = true;
    camera.depth = -5;  // after the screen's background, before the level camera
    camera.cullingMask = worldMask;
    camera.backgroundColor = engine::Color::Hex(kWorldBackground);
    camera.nearClipPlane = 0.1f;
    camera.farClipPlane = 2 * FightCamera::kDistance;

    Team& team = BuildTeam(world);
    BuildEnemiesManager(world);
    MapsManager& maps = WorldScene::BuildMaps(scene, &team.GetObject());
    Object& effects = WorldScene::BuildEffects(scene).GetObject();
    WorldScene::BuildCanons(cameraObject);

    auto& follow = rig.AddComponent<FightCamera>();
    follow.team = team.GetObject();
    follow.levelCamera = *levelCamera;
    follow.hudShare = parts.levelCamera->GetComponent<PlayfieldCameraFit>()
                          ? parts.levelCamera->GetComponent<PlayfieldCameraFit>()->topShare
                          : 0.f;

    for (Object* part : {&world, &maps.GetObject(), &effects, &rig}) MoveToLayer(*part, worldLayer);

    // The effects of the challenge, and the fights.
    scene.CreateObject("SpecialEffectManager").AddComponent<SpecialEffectManager>();
    Object& managerObject = scene.CreateObject("RpgIsoLevelManager");
    StoryLevelScene::AddCharacters(managerObject, worldLayer);
    auto& manager = managerObject.AddComponent<RpgIsoLevelManager>();

    // What the story levels and the development variations use.
    StoryLevelScene::AddTo(scene, manager, world, rig, *parts.levelCamera, worldLayer);

    engine::Shaders::Preload(std::vector<std::string>(std::begin(kLevelShaders), std::end(kLevelShaders)));
}

}  // namespace QUOR::Levels::RpgIsoFight
