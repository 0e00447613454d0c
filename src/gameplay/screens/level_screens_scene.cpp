#include "gameplay/screens/level_screens_scene.h"

#include <memory>
#include <string>

#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "gameplay/level/level_scene.h"
#include "gameplay/screens/button_prompt.h"
#include "gameplay/screens/mobile_pause_menu_manager.h"
#include "gameplay/screens/pause_screen.h"
#include "gameplay/screens/quillo_manager.h"
#include "gameplay/screens/screen_texts.h"
#include "gameplay/screens/ui_over_world_object.h"
#include "toolkit/base/motion_components.h"

namespace {

using engine::Color;
using engine::Object;
using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;

constexpr unsigned kInk = 0x120c1e;
constexpr unsigned kLemon = 0xfff39a;

// --- the phone pause menu, on the level's canvas (1080 x 1920 units, fitted by height)

constexpr float kMenuArt = 6;  // canvas units per art pixel

RectTransform& Stretched(Object& object) {
    return object.AddComponent<RectTransform>().Stretch();
}

RectTransform& Box(Object& object, Vec2 position, Vec2 artSize) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchoredPosition = position * kMenuArt;
    rect.sizeDelta = artSize * kMenuArt;
    return rect;
}

engine::UiImage& MenuImage(Object& object, const std::string& sprite, bool sliced) {
    auto& image = object.AddComponent<engine::UiImage>();
    image.SetSprite(engine::Sprites::Get(sprite));
    image.type = sliced ? engine::ImageType::Sliced : engine::ImageType::Simple;
    image.pixelsPerUnitMultiplier = 1 / kMenuArt;  // one sprite pixel: kMenuArt canvas units
    return image;
}

engine::Text& Label(Object& object, float fontSize, engine::TextAlignment alignment) {
    auto& text = object.AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.alignment = alignment;
    text.wordWrap = false;
    return text;
}

template <typename BoxT>
void AddPauseBox(Object& layout, const char* name, const char* face, const char* icon, float y) {
    Object& box = layout.Child(name);
    Box(box, {0, y}, {96, 22});
    MenuImage(box, std::string("hud/") + face + "/up", true);
    auto& choice = box.AddComponent<BoxT>();
    choice.upSprite = std::string("hud/") + face + "/up";
    choice.downSprite = std::string("hud/") + face + "/down";

    Object& iconObject = box.Child("Icon");
    auto& iconRect = iconObject.AddComponent<RectTransform>();
    iconRect.anchorMin = iconRect.anchorMax = {0, 0.5f};
    iconRect.anchoredPosition = Vec2(16, 1) * kMenuArt;
    auto& iconImage = MenuImage(iconObject, std::string("hud/") + icon, false);
    iconImage.SetNativeSize();  // its pixels as big as the face's
    iconImage.raycastTarget = false;

    Object& title = box.Child("Title");
    auto& titleRect = Stretched(title);
    titleRect.SetOffsetMin(Vec2(28, 3) * kMenuArt);  // room for the icon; the face's lip below
    titleRect.SetOffsetMax(Vec2(-6, 0));
    Label(title, 64, engine::TextAlignment::MiddleCenter);
}

void BuildPauseMenu(const LevelSceneParts& parts) {
    if (parts.gameViewHover) {
        Object& layer = parts.gameViewHover->Child("PauseLayer");
        Stretched(layer);
        layer.AddComponent<engine::UiImage>().color = Color::Clear();  // takes the taps, shows nothing
        layer.AddComponent<MobilePauseLayer>();
    }
    if (!parts.canvas) return;
    Object& menu = parts.canvas->Child("MobilePauseMenu");
    Stretched(menu);
    Object& background = menu.Child("Background");
    Stretched(background);
    background.AddComponent<engine::UiImage>().color = Color::Hex(kInk, 0.8f);  // blocks the taps under it

    Object& layout = menu.Child("Layout");
    Box(layout, {0, 0}, {124, 132});
    MenuImage(layout, "hud/menu_panel", true).raycastTarget = false;
    Object& heading = layout.Child("Heading");
    Box(heading, {0, 45}, {110, 20});
    Label(heading, 72, engine::TextAlignment::MiddleCenter).color = Color::Hex(kLemon);
    AddPauseBox<MobileContinueBox>(layout, "ContinueBox", "menu_button", "icon_resume", 14);
    AddPauseBox<MobileRetryBox>(layout, "RetryBox", "menu_button_restart", "icon_restart", -14);
    AddPauseBox<MobileQuitBox>(layout, "QuitBox", "menu_button_quit", "icon_quit", -42);

    menu.AddComponent<MobilePauseMenuManager>(ScreenTexts::Asset(LevelScreensScene::PauseTable));
}

// --- the world screens, carried by the level camera so that they stay in its view however it fits the
// playfield: laid out in units from the view's centre, within the 19.2 x 10.8 it always shows (on a phone a
// square of 19.2, y -9.6..9.6, with the HUD over its top fifth)

constexpr float kWorldArt = 2;  // scale of the 16-pixels-per-unit art: one art pixel is 1/8 unit
constexpr int kGameOverOrder = 100;
constexpr int kPauseOrder = 200;

engine::Sprite WhiteSprite() {
    return engine::Sprite::Whole(engine::Texture::White(), 1);
}

engine::SpriteRenderer& WorldSprite(Object& object, const std::string& sprite, int order,
                                    float scale = kWorldArt) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(engine::Sprites::Get(sprite));
    renderer.sortingOrder = order;
    object.GetTransform().SetLocalScale({scale, scale, 1});
    return renderer;
}

engine::SpriteRenderer& Veil(Object& object, Color color, int order) {
    auto& veil = object.AddComponent<engine::SpriteRenderer>(WhiteSprite());
    veil.color = color;
    veil.sortingOrder = order;
    object.GetTransform().SetLocalScale({60, 60, 1});  // past the view on any screen
    return veil;
}

engine::TextMesh& WorldText(Object& object, float characterSize, engine::TextAnchor anchor, int order) {
    auto& text = object.AddComponent<engine::TextMesh>();
    text.anchor = anchor;
    text.alignment = engine::TextLineAlignment::Center;
    text.characterSize = characterSize;
    text.sortingOrder = order;
    return text;
}

constexpr const char* kHeroController = R"({
  "atlas": "gameover",
  "parameters": {"dance": "int"},
  "default": "Idle",
  "states": {"Idle": {"clip": "gameover/hero/idle"}, "Dance": {"clip": "gameover/hero/dance"}},
  "transitions": [{"from": "Any", "to": "Dance", "when": ["dance == 12"]},
                  {"from": "Any", "to": "Idle", "when": ["dance != 12"]}]
})";

void AddGameOverButton(Object& root, const char* name, PromptAction action, float y) {
    Object& button = root.Child(name);
    button.GetTransform().SetLocalPosition({0, y, 0});
    auto& face = WorldSprite(button, "gameover/button", kGameOverOrder + 6);
    face.drawMode = engine::SpriteDrawMode::Sliced;
    face.size = {48.f / 16, 16.f / 16};  // 6 x 2 units: three fit side by side 6.26 apart
    Object& prompt = button.Child("ActionButton");
    prompt.GetTransform().SetLocalPosition({-0.85f, 0.06f, 0});
    prompt.GetTransform().SetLocalScale({0.5f, 0.5f, 1});  // prompts at 16 pixels a unit
    prompt.AddComponent<engine::SpriteRenderer>().sortingOrder = kGameOverOrder + 7;
    prompt.AddComponent<ButtonPrompt>(action, "");
    Object& label = button.Child("Text");
    label.GetTransform().SetLocalPosition({0.5f, 0.08f, 0});  // centred between the prompt and the edge
    WorldText(label, 0.2f, engine::TextAnchor::MiddleCenter, kGameOverOrder + 7);
    button.AddComponent<QUOR::Levels::QuilloButton>();
}

// The screens' root object, `depth` world units in front of the camera (the playfield lies 10 in front).
Object& InView(engine::Scene& scene, const char* name, const LevelSceneParts& parts, float depth) {
    Object& root = scene.CreateObject(name);
    if (parts.levelCamera) root.SetParent(parts.levelCamera, false);
    root.GetTransform().SetLocalPosition({0, 0, depth});
    return root;
}

void BuildGameOver(engine::Scene& scene, const LevelSceneParts& parts) {
    Object& root = InView(scene, "Game Over", parts, 8);
    root.AddComponent<KestradToolbox::GameObjectShaker2D>();
    root.AddComponent<engine::AudioSource>();

    Veil(root.Child("Red Hover"), Color(1, 0, 0, 1), kGameOverOrder);

    Object& chicks = root.Child("Particle System");
    chicks.GetTransform().SetLocalPosition({0, 11, 0});
    auto& rain = chicks.AddComponent<engine::ParticleSystem>();
    rain.playOnAwake = false;
    rain.maxParticles = 500;
    rain.startLifetime = engine::FloatRange(9, 11);
    rain.startSpeed = engine::FloatRange(0.5f, 2);
    rain.startSize = engine::FloatRange(0.5f, 0.8f);
    // Some fall in the red's shade, so that the rain has depth and the hero stands out of it.
    rain.startColor = Color(1, 1, 1, 1);
    rain.startColorMax = Color(0.9f, 0.72f, 0.68f, 0.9f);
    rain.startRotation = engine::FloatRange(-30, 30);
    rain.rotationOverLifetime = engine::FloatRange(-60, 60);
    rain.gravityModifier = 0.05f;
    rain.shape.type = engine::ParticleShape::Box;
    rain.shape.boxSize = {44, 0.5f, 0.1f};  // across the widest view
    rain.sortingOrder = kGameOverOrder + 1;
    // Emitted along +z: turned to fall down the screen.
    chicks.GetTransform().SetLocalEulerAngles({90, 0, 0});

    Object& upper = root.Child("Upper Holder");
    upper.GetTransform().SetLocalPosition({0, 5.25f, 0});  // the band's lower edge ends at 3.2
    Object& upperBand = upper.Child("Upper Back");
    upperBand.GetTransform().SetLocalPosition({0, 6, 0});
    auto& upperSprite = WorldSprite(upperBand, "gameover/band_upper", kGameOverOrder + 2);
    upperSprite.drawMode = engine::SpriteDrawMode::Tiled;
    upperSprite.size = {40, 2};  // 80 units: past the view of the widest screen
    Object& lower = root.Child("Lower Holder");
    lower.GetTransform().SetLocalPosition({0, -4.83f, 0});  // its upper edge ends at -3.4
    Object& lowerBand = lower.Child("Lower Back");
    lowerBand.GetTransform().SetLocalPosition({0, -6, 0});
    auto& lowerSprite = WorldSprite(lowerBand, "gameover/band_lower", kGameOverOrder + 2);
    lowerSprite.drawMode = engine::SpriteDrawMode::Tiled;
    lowerSprite.size = {40, 2};

    Object& hero = root.Child("Quillo");
    hero.GetTransform().SetLocalPosition({0, -3.75f, 0});  // feet on the lower band
    Object& front = hero.Child("Quillo Front");
    WorldSprite(front, "gameover/hero/idle", kGameOverOrder + 4, 1.5f);
    if (auto controller = engine::AnimationLibrary::AddController("screens/quillo", kHeroController))
        front.AddComponent<engine::Animator>(controller);

    Object& title = root.Child("Upper Text");
    title.GetTransform().SetLocalPosition({0, 2.3f, 0});
    WorldSprite(title, "gameover/title", kGameOverOrder + 5, 1.5f);
    Object& subtitle = root.Child("Lower Text");
    subtitle.GetTransform().SetLocalPosition({0, 0.62f, 0});
    WorldText(subtitle, 0.45f, engine::TextAnchor::MiddleCenter, kGameOverOrder + 5);

    AddGameOverButton(root, "ButtonEasier", PromptAction::SideAction, -4.4f);
    AddGameOverButton(root, "ButtonRetry", PromptAction::Validate, -4.4f);
    AddGameOverButton(root, "ButtonQuit", PromptAction::Cancel, -4.4f);

    auto& screen =
        root.AddComponent<QUOR::Levels::QuilloManager>(ScreenTexts::Asset(LevelScreensScene::GameOverTable));
    screen.clip = engine::AudioClip::FromFile(engine::Resources::Path("sounds/gameover.ogg").string());
}

// On phones the HUD's game-over picture is the title, over the band at the top of the game view.
// On phones the HUD's game-over picture is the title: it takes the place of the world's title picture.
void DressPhoneGameOver(const LevelSceneParts& parts) {
    Object* picture = parts.gameViewHover ? parts.gameViewHover->FindDescendant("GameOver") : nullptr;
    auto* image = picture ? picture->GetComponent<engine::UiImage>() : nullptr;
    Object* title = parts.levelCamera ? parts.levelCamera->FindDescendant("Upper Text") : nullptr;
    auto* camera = parts.levelCamera ? parts.levelCamera->GetComponent<engine::Camera>() : nullptr;
    auto* titleSprite = title ? title->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!image || !camera || !titleSprite || !titleSprite->sprite) return;
    image->SetSprite(&*titleSprite->sprite);
    image->preserveAspect = true;
    image->tint = Color::White();
    auto& follow = picture->AddComponent<UiOverWorldObject>();
    follow.target = *title;
    follow.camera = *camera;
    follow.worldSize = titleSprite->sprite->Size() * Vec2(title->GetTransform().LocalScale());
}

void BuildPauseScreen(engine::Scene& scene, const LevelSceneParts& parts) {
    Object& root = InView(scene, "Pause Screen", parts, 7);
    // The backdrop: a veil over the level and the window; shown and hidden with the screen.
    Object& background = root.Child("Background");
    Veil(background.Child("Veil"), Color::Hex(kInk, 0.75f), kPauseOrder);
    Object& panel = background.Child("Panel");
    panel.GetTransform().SetLocalPosition({1, 1.3f, 0});
    auto& frame = WorldSprite(panel, "ui/panel", kPauseOrder + 1);
    frame.drawMode = engine::SpriteDrawMode::Sliced;
    frame.size = {6.5f, 4};  // 13 x 8 units at the art scale: the title, the items and the chooser

    const KestradToolbox::Text::TextAsset table = ScreenTexts::Asset(LevelScreensScene::PauseTable);
    Object& title = root.Child("Title");
    title.GetTransform().SetLocalPosition({0, 4.2f, 0});
    auto& heading = WorldText(title, 1.2f, engine::TextAnchor::MiddleCenter, kPauseOrder + 2);
    heading.text = ScreenTexts::Upper(ScreenTexts::Read(table)["title"]);
    heading.color = Color::Hex(kLemon);

    const struct {
        const char* name;
        float y;
    } items[] = {{"Continue", 1.6f}, {"Restart", 0}, {"Exit", -1.6f}};
    for (const auto& item : items) {
        Object& object = root.Child(item.name);
        object.GetTransform().SetLocalPosition({-3, item.y, 0});
        WorldText(object, 0.8f, engine::TextAnchor::MiddleLeft, kPauseOrder + 2).alignment =
            engine::TextLineAlignment::Left;
    }
    Object& cursor = root.Child("Selecter");
    // Its back at the cursor's place, 0.7 left of the item: the point stops short of the text.
    WorldSprite(cursor, "ui/arrow/right", kPauseOrder + 2, 1.2f);

    Object& chooser = root.Child("Difficulty");
    chooser.GetTransform().SetLocalPosition({3.6f, 0, 0});
    Object& label = chooser.Child("Difficulty Text");
    WorldText(label, 0.8f, engine::TextAnchor::MiddleLeft, kPauseOrder + 2).alignment =
        engine::TextLineAlignment::Left;
    Object& left = chooser.Child("Arrow Left");
    left.GetTransform().SetLocalPosition({-0.4f, 0, 0});
    WorldSprite(left, "ui/arrow/left", kPauseOrder + 2, 1);

    auto& screen = root.AddComponent<QUOR::Levels::PauseScreen>(table);
    screen.selecterSprites = {"ui/arrow/right"};
}

}  // namespace

void LevelScreensScene::Build(engine::Scene& scene) {
    AddTo(scene, LevelScene::Build(scene));
}

void LevelScreensScene::AddTo(engine::Scene& scene, const LevelSceneParts& parts) {
    BuildGameOver(scene, parts);
    BuildPauseScreen(scene, parts);
    BuildPauseMenu(parts);
    DressPhoneGameOver(parts);
}
