#include "gameplay/level/level_scene.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "data/state/data_manager.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "gameplay/clock/rhythm_manager.h"
#include "gameplay/input/mobile_game_pad_layout.h"
#include "gameplay/input/ticks_input_manager.h"
#include "gameplay/level/hud_graphics.h"
#include "gameplay/level/info_bar.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/mobile_game_ui_manager.h"
#include "gameplay/level/mobile_hud.h"
#include "gameplay/sheet/chime_manager.h"
#include "gameplay/sheet/haptic_feedback_manager.h"
#include "gameplay/sheet/musicsheet_canvas.h"
#include "gameplay/sheet/musicsheet_manager.h"
#include "gameplay/sheet/player_status_manager.h"
#include "gameplay/sheet/sheet_art.h"
#include "gameplay/sheet/status.h"

namespace {

using engine::Color;
using engine::Object;
using engine::RectTransform;
using engine::Vec2;

constexpr float k = LevelScene::kArtScale;
constexpr unsigned kInk = 0x120c1e;       // outside the safe area, under the game-over overlay
constexpr unsigned kNight = 0x2b2440;     // the game view's backdrop
constexpr unsigned kDusk = 0x4a4866;      // tint of the pad's floor
constexpr float kReferenceHeight = 1920;  // canvas units of the screen's height

// A clip of the packaged sounds, decoded once for the run.
std::shared_ptr<engine::AudioClip> PackagedClip(const char* name) {
    static std::map<std::string, std::shared_ptr<engine::AudioClip>> clips;
    auto& clip = clips[name];
    if (!clip) clip = engine::AudioClip::FromFile(engine::Resources::Path(name).string());
    return clip;
}

RectTransform& Stretched(Object& object) {
    return object.AddComponent<RectTransform>().Stretch();
}

// A rectangle of art pixels hung from a corner (or edge middle) of its parent: `anchor` is that point
// (0..1 from the bottom left) and the rectangle's own pivot; `offset` moves it, in art pixels, y up.
RectTransform& ArtBox(Object& object, Vec2 anchor, Vec2 offset, Vec2 size) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.anchoredPosition = offset * k;
    rect.sizeDelta = size * k;
    return rect;
}

// An image of a HUD sprite drawn at the HUD's art scale; a missing sprite is logged by the lookup.
engine::UiImage& ArtImage(Object& object, const char* sprite,
                          engine::ImageType type = engine::ImageType::Simple) {
    auto& image = object.AddComponent<engine::UiImage>();
    image.SetSprite(engine::Sprites::Get(sprite));
    image.type = type;
    image.pixelsPerUnitMultiplier = 1.f / k;
    image.raycastTarget = false;
    return image;
}

// --- the world

Object& BuildCameras(engine::Scene& scene) {
    // Under everything: clears the screen outside the game view (the pad's region, the insets).
    Object& back = scene.CreateObject("Background Camera");
    auto& backCamera = back.AddComponent<engine::Camera>();
    backCamera.orthographic = true;
    backCamera.depth = -10;
    backCamera.cullingMask = 0;
    backCamera.backgroundColor = Color::Hex(kInk);

    Object& level = scene.CreateObject("Zidezor Camera");
    level.tag = "MainCamera";
    level.GetTransform().SetLocalPosition({0, 0, -10});
    auto& camera = level.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 9.6f;
    camera.backgroundColor = Color::Hex(kNight);
    // The HUD's height is a fixed share of the reference height, which the game view's height matches.
    level.AddComponent<PlayfieldCameraFit>().topShare =
        DataManager::IsMobileVersion ? LevelScene::kHudHeight * k / kReferenceHeight : 0.f;
    return level;
}

MusicsheetManager& BuildPlayfield(engine::Scene& scene, engine::Camera& camera) {
    Object& song = scene.CreateObject("Song");
    song.AddComponent<engine::AudioSource>();  // the clock takes its object's sources when made
    song.AddComponent<RhythmManager>();
    scene.CreateObject("Inputs").AddComponent<TicksInputManager>();

    // The playfield's frame has its origin at the lower left corner: the camera looks at its centre.
    const Vec2 size = MusicsheetCanvas::kDefaultSize;
    Object& playfield = scene.CreateObject("Playfield");
    playfield.GetTransform().SetLocalPosition({-size.x / 2, -size.y / 2, 0});
    playfield.AddComponent<MusicsheetCanvas>().camera = camera;

    SheetArt::UseGameArt();
    Object& sheetObject = playfield.Child("Musicsheet");
    SheetArt::BuildTargets(sheetObject);
    sheetObject.AddComponent<engine::AudioSource>().SetClip(PackagedClip("sounds/hit.ogg"));
    auto& sheet = sheetObject.AddComponent<MusicsheetManager>();

    scene.CreateObject("Player Status").AddComponent<PlayerStatusManager>();
    Object& feedback = scene.CreateObject("Feedback");
    feedback.AddComponent<ChimeManager>().chime1 = PackagedClip("sounds/chime.ogg");
    feedback.AddComponent<HapticFeedbackManager>();
    return sheet;
}

// The desktop build's HUD over the playfield's top edge: the info bar and the status bars.
void BuildDesktopHud(engine::Scene& scene) {
    Object& bar = scene.CreateObject("Info Bar");
    bar.GetTransform().SetLocalPosition({0, 5.1f, 0});
    Object& progress = bar.Child("Progress Bar");
    progress.GetTransform().SetLocalPosition({-9.4f, -0.5f, 0});
    auto& fill = progress.AddComponent<engine::SpriteRenderer>();
    fill.SetSprite(engine::Sprites::Get("hud/progress_fill"));
    fill.drawMode = engine::SpriteDrawMode::Sliced;
    fill.size = {18.8f, 0.125f};
    for (const char* name : {"Title", "Score"}) {
        Object& text = bar.Child(name);
        auto& mesh = text.AddComponent<engine::TextMesh>();
        const bool title = std::string(name) == "Title";
        text.GetTransform().SetLocalPosition({title ? -9.4f : 9.4f, 0, 0});
        mesh.anchor = title ? engine::TextAnchor::UpperLeft : engine::TextAnchor::UpperRight;
        mesh.characterSize = 0.25f;
    }
    bar.AddComponent<InfoBar>();

    Object& status = scene.CreateObject("Status");
    status.GetTransform().SetLocalPosition({-9.4f, -5.0f, 0});
    for (const char* name : {"Health Bar", "Fury Bar"}) {
        Object& gauge = status.Child(name);
        auto& sprite = gauge.AddComponent<engine::SpriteRenderer>();
        sprite.SetSprite(
            engine::Sprites::Get(std::string(name) == "Health Bar" ? "hud/health_fill" : "hud/fury_fill"));
        sprite.drawMode = engine::SpriteDrawMode::Sliced;
        sprite.size = {4, 0.25f};
        gauge.GetTransform().SetLocalPosition({std::string(name) == "Health Bar" ? 0.f : 14.8f, 0, 0});
    }
    status.Child("Fury Count").AddComponent<engine::TextMesh>().characterSize = 0.25f;
    status.AddComponent<Status>();
}

// --- the phone UI

void BuildHealth(Object& hud) {
    Object& health = hud.Child("Health");
    ArtBox(health, {0, 1}, {3, -3}, {89, 15});
    Object& icon = health.Child("Icon");
    ArtBox(icon, {0, 0.5f}, {0, 0}, {15, 14});
    ArtImage(icon, "hud/health_icon");
    Object& frame = health.Child("Frame");
    ArtBox(frame, {0, 0.5f}, {16, 0}, {73, 12});
    ArtImage(frame, "hud/health_frame", engine::ImageType::Sliced);
    Object& fill = frame.Child("Bar");
    ArtBox(fill, {0, 0.5f}, {4, 0}, {MobileHealthBar::kFullWidth, 4});
    ArtImage(fill, "hud/health_fill", engine::ImageType::Sliced);
    health.AddComponent<MobileHealthBar>().fullWidth = MobileHealthBar::kFullWidth * k;
}

void BuildFury(Object& hud) {
    // Across the row: the gauge on the right, the combo counter in the middle.
    Object& fury = hud.Child("Fury");
    auto& row = fury.AddComponent<RectTransform>();
    row.anchorMin = {0, 1};
    row.anchorMax = {1, 1};
    row.pivot = {0.5f, 1};
    row.anchoredPosition = Vec2(0, -3) * k;
    row.sizeDelta = Vec2(0, 15) * k;

    Object& gauge = fury.Child("Gauge");
    ArtBox(gauge, {1, 0.5f}, {-3, 0}, {87, 15});
    Object& frame = gauge.Child("Frame");
    ArtBox(frame, {0, 0.5f}, {0, 0}, {73, 12});
    ArtImage(frame, "hud/fury_frame", engine::ImageType::Sliced);
    Object& area = frame.Child("FillArea");
    ArtBox(area, {0, 0.5f}, {4, 0}, {65, 4});
    Object& completion = area.Child("CompletionBar");
    auto& completionRect = Stretched(completion);
    completionRect.anchorMax = {0, 1};
    ArtImage(completion, "hud/fury_fill", engine::ImageType::Sliced);
    Object& rainbow = area.Child("Rainbow");
    Stretched(rainbow);
    auto& roll = rainbow.AddComponent<HudTiledImage>();
    roll.spriteName = "hud/fury_rainbow";
    roll.unitsPerPixel = k;
    rainbow.SetActive(false);
    Object& icon = gauge.Child("Icon");
    ArtBox(icon, {1, 0.5f}, {0, 0}, {13, 15});
    ArtImage(icon, "hud/fury_icon");

    Object& combo = fury.Child("ComboCounter");
    ArtBox(combo, {0.5f, 0.5f}, {0, 0}, {40, 13});
    auto& digits = combo.AddComponent<HudDigits>();
    digits.font = "hud/combo";
    digits.advance = 7;
    digits.unitsPerPixel = k;
    digits.text = MobileFuryManager::ComboText(0);
    fury.AddComponent<MobileFuryManager>();
}

void BuildProgress(Object& hud) {
    Object& progress = hud.Child("Progress");
    auto& rect = progress.AddComponent<RectTransform>();
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0, 1};
    rect.SetOffsetMin(Vec2(3, -30) * k);
    rect.SetOffsetMax(Vec2(-28, -24) * k);
    ArtImage(progress, "hud/progress_frame", engine::ImageType::Sliced);
    Object& track = progress.Child("Track");
    auto& trackRect = Stretched(track);
    trackRect.SetOffsetMin(Vec2(2, 2) * k);
    trackRect.SetOffsetMax(Vec2(-2, -2) * k);
    Object& fill = track.Child("Bar");
    Stretched(fill).anchorMax = {0, 1};
    ArtImage(fill, "hud/progress_fill", engine::ImageType::Sliced);
    progress.AddComponent<MobileSongProgressBar>();

    Object& pause = hud.Child("PauseButton");
    ArtBox(pause, {1, 1}, {-3, -21}, {22, 24});
    ArtImage(pause, "hud/pause_button/up");
}

Object& BuildPhoneUi(engine::Scene& scene, LevelSceneParts& parts) {
    Object& root = scene.CreateObject("MobileGameUI");
    Object& canvasObject = root.Child("GameCanvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<engine::Canvas>();
    auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    // By the height: the HUD, scaled by the game view's share of it, then spans the view's width.
    scaler.referenceResolution = {1080, kReferenceHeight};
    scaler.matchWidthOrHeight = 1;

    Object& band = canvasObject.Child("SafeAreaOutBackground");
    Stretched(band);
    auto& bandImage = band.AddComponent<engine::UiImage>();
    bandImage.color = Color::Hex(kInk);
    bandImage.raycastTarget = false;

    Object& controls = canvasObject.Child("Controls");
    Stretched(controls);
    Object& floor = controls.Child("PadSurface");
    Stretched(floor);
    auto& weave = floor.AddComponent<HudTiledImage>();
    weave.spriteName = "hud/pad_surface";
    weave.unitsPerPixel = k;
    weave.tileVertically = true;
    weave.color = Color::Hex(kDusk);
    MobileGamePadLook look;
    look.zoneHeight = 1;  // the whole region under the game view
    BuildMobileGamePad(controls, look);

    Object& hover = canvasObject.Child("GameViewHover");
    Stretched(hover);
    Object& hud = hover.Child("Hud");
    ArtBox(hud, {0, 1}, {0, 0}, {240, LevelScene::kHudHeight});
    BuildProgress(hud);
    BuildHealth(hud);
    BuildFury(hud);
    Object& gameOver = hover.Child("GameOver");
    Stretched(gameOver);
    auto& veil = gameOver.AddComponent<engine::UiImage>();
    veil.tint = Color::Hex(kInk);  // GameOverOpacity writes white with an alpha: the veil stays dark
    veil.raycastTarget = false;

    auto& manager = root.AddComponent<MobileGameUIManager>();
    if (auto* level = parts.levelCamera ? parts.levelCamera->GetComponent<engine::Camera>() : nullptr)
        manager.zidezorCamera = *level;
    parts.canvas = &canvasObject;
    parts.gameViewHover = &hover;
    parts.hud = &hud;
    parts.controls = &controls;
    return root;
}

}  // namespace

void PlayfieldCameraFit::Fit() {
    auto* camera = GetObject().GetComponent<engine::Camera>();
    if (!camera) return;
    const float aspect = camera->Aspect();
    const float free = 1 - std::clamp(topShare, 0.f, 0.9f);
    if (!(aspect > 0)) return;
    const float viewHeight = std::max(height / free, width / aspect);
    camera->orthographicSize = viewHeight / 2;
    // The playfield's centre (the world origin) in the middle of the part under the HUD.
    engine::Vec3 position = GetTransform().LocalPosition();
    position.y = viewHeight * (1 - free) / 2;
    GetTransform().SetLocalPosition(position);
}

LevelSceneParts LevelScene::Build(engine::Scene& scene) {
    LevelSceneParts parts;
    Object& levelCamera = BuildCameras(scene);
    parts.levelCamera = &levelCamera;
    parts.sheet = &BuildPlayfield(scene, *levelCamera.GetComponent<engine::Camera>());
    scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    BuildPhoneUi(scene, parts);
    BuildDesktopHud(scene);
    // Last: it hands the song to the clock, the sheet runtime and the playfield made above.
    Object& level = scene.CreateObject("Level");
    parts.level = &level.AddComponent<QUOR::Levels::LevelManager>();
    level.AddComponent<QUOR::Levels::LevelPadState>();
    return parts;
}
