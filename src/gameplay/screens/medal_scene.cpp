#include "gameplay/screens/medal_scene.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "data/saves/game_enums.h"
#include "data/saves/json_enum.h"
#include "data/state/data_manager.h"
#include "engine/animation/animation_library.h"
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
#include "engine/ui/text.h"
#include "gameplay/screens/button_prompt.h"
#include "gameplay/screens/end_level_medal_manager.h"
#include "toolkit/base/motion_components.h"
#include "toolkit/text/glob_manager.h"
#include "toolkit/text/text_asset.h"

namespace {

constexpr unsigned kBackground = 0x2b2440;  // the palette's night
constexpr unsigned kInk = 0x120c1e;
constexpr unsigned kLemon = 0xfff39a;
// Half the view's height in world units: the medal and its lines span about -1.2..0.7.
constexpr float kViewHalfHeight = 1.2f;
// Art of the 16-pixels-per-unit atlases drawn at 64 pixels per unit, so the medal's face is about 0.7 wide.
constexpr float kArtScale = 0.25f;
constexpr float kPromptScale = 0.18f;
// One font pixel of the world texts, world units: close to one medal pixel on a phone.
constexpr float kScoreCharacterSize = 0.12f;
constexpr float kUnlockCharacterSize = 0.07f;

// Sorting orders, back to front.
constexpr int kRaysOrder = -20;
constexpr int kGlowOrder = -10;
constexpr int kSparkleOrder = 5;
constexpr int kMedalOrder = 10;
constexpr int kTextOrder = 20;

constexpr float kRaysTurn = 8;  // degrees per second
// The medal's drop shadow, in its own units: down and to the right, as the light comes from the top left.
constexpr engine::Vec3 kShadowOffset{0.025f, -0.04f, 0};
constexpr float kShadowAlpha = 0.45f;

// The light of each grade, S first: its halo's colour, and how strongly the rays behind it shine in that
// colour (their alpha).
struct GradeLight {
    engine::Color halo;
    float rays;
};
constexpr GradeLight kLights[] = {
    {engine::Color(0.65f, 0.95f, 1.f, 0.6f), 0.3f},     {engine::Color(1.f, 0.82f, 0.24f, 0.55f), 0.3f},
    {engine::Color(0.8f, 0.82f, 0.9f, 0.45f), 0.25f},   {engine::Color(1.f, 0.7f, 0.35f, 0.45f), 0.25f},
    {engine::Color(0.56f, 0.88f, 0.3f, 0.4f), 0.2f},    {engine::Color(0.6f, 0.52f, 0.37f, 0.35f), 0.2f},
    {engine::Color(0.49f, 0.48f, 0.61f, 0.25f), 0.15f},
};

// Twinkles round the medal's face: where (inside a 9:20 phone's view, 0.54 either side), and which of the
// sparkle's clips.
struct Twinkle {
    engine::Vec2 at;
    const char* clip;
};
constexpr Twinkle kTwinkles[] = {{{-0.42f, 0.22f}, "twinkle_a"},
                                 {{0.42f, 0.4f}, "twinkle_b"},
                                 {{0.4f, -0.3f}, "twinkle_c"},
                                 {{-0.36f, -0.38f}, "twinkle_b"},
                                 {{-0.1f, 0.66f}, "twinkle_c"}};

// An animator controller of one state that loops `clip` of the medals atlas.
std::shared_ptr<const engine::AnimatorController> LoopController(const std::string& clip) {
    const std::string json =
        R"({"atlas": "medals", "default": "Play", "states": {"Play": {"clip": "medals/)" + clip + R"("}}})";
    return engine::AnimationLibrary::AddController("medals/" + clip, json);
}

std::string MedalSprite(Grade grade) {
    std::string letter(Kestrad::Saves::JsonEnum<Grade>::names.at(static_cast<size_t>(grade)));
    for (char& c : letter) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "medals/medal_" + letter;
}

engine::SpriteRenderer& AddSprite(engine::Object& object, const std::string& sprite, int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(engine::Sprites::Get(sprite));
    renderer.sortingOrder = order;
    return renderer;
}

engine::TextMesh& AddWorldText(engine::Object& object, float characterSize, engine::Color color) {
    auto& text = object.AddComponent<engine::TextMesh>();
    text.anchor = engine::TextAnchor::MiddleCenter;
    text.alignment = engine::TextLineAlignment::Center;
    text.characterSize = characterSize;
    text.color = color;
    text.sortingOrder = kTextOrder;
    return text;
}

}  // namespace

void EndLevelMedalScene::Register(engine::Engine& engine) {
    engine.RegisterScene(Name, Build);
}

void EndLevelMedalScene::Build(engine::Scene& scene) {
    using namespace engine;
    const Grade grade = DataManager::Instance().CurrentStats.CalculateGrade();

    Object& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = kViewHalfHeight;
    camera.backgroundColor = Color::Hex(kBackground);

    std::optional<KestradToolbox::Text::TextAsset> texts = KestradToolbox::Text::TextAsset::Load(TextTable);
    scene.CreateObject("GlobManager")
        .AddComponent<KestradToolbox::Text::GlobManager>(
            texts ? std::move(*texts) : KestradToolbox::Text::TextAsset{TextTable, "{}"});

    // The title, at the top of a canvas laid out for a 540 x 960 phone.
    Object& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>();
    auto& scaler = canvasObject.AddComponent<CanvasScaler>();
    scaler.referenceResolution = {540, 960};
    scaler.matchWidthOrHeight = 0.5f;
    Object& title = canvasObject.Child("Title");
    auto& titleRect = title.AddComponent<RectTransform>();
    // A share of the screen's height, as the medal's place is: above the ribbon on any shape of screen.
    titleRect.anchorMin = {0, 0.86f};
    titleRect.anchorMax = {1, 0.86f};
    titleRect.sizeDelta = {-40, 80};
    auto& titleText = title.AddComponent<Text>();
    titleText.fontSize = 40;
    titleText.alignment = TextAlignment::MiddleCenter;
    titleText.color = Color(1, 1, 1, 0);
    canvasObject.AddComponent<EndLevelMedalTitleManager>();

    Object& root = scene.CreateObject("EndLevelMedal");
    const GradeLight& light = kLights[std::min<size_t>(static_cast<size_t>(grade), std::size(kLights) - 1)];
    // The light the medal rises into: slow rays over the night, a halo of the grade's colour, twinkles.
    Object& rays = root.Child("Rays");
    rays.GetTransform().SetLocalScale({kArtScale, kArtScale, 1});
    AddSprite(rays, "medals/rays", kRaysOrder).color =
        Color(light.halo.r, light.halo.g, light.halo.b, light.rays);
    rays.AddComponent<KestradToolbox::SpinningObject>().z = kRaysTurn;

    Object& glow = root.Child("Glow");
    glow.GetTransform().SetLocalScale({kArtScale, kArtScale, 1});
    AddSprite(glow, "medals/halo/0", kGlowOrder).color = light.halo;
    if (auto controller = LoopController("halo/pulse")) glow.AddComponent<Animator>(controller);

    for (const Twinkle& twinkle : kTwinkles) {
        Object& sparkle = root.Child("Sparkle");
        sparkle.GetTransform().SetLocalPosition({twinkle.at.x, twinkle.at.y, 0});
        sparkle.GetTransform().SetLocalScale({kArtScale, kArtScale, 1});
        AddSprite(sparkle, "medals/sparkle/none", kSparkleOrder);
        if (auto controller = LoopController(std::string("sparkle/") + twinkle.clip))
            sparkle.AddComponent<Animator>(controller);
    }

    Object& medal = root.Child("MedalQUOR");
    // Its shadow turns with it, a little below and to the right.
    Object& shadow = medal.Child("Shadow");
    shadow.GetTransform().SetLocalPosition(kShadowOffset);
    shadow.GetTransform().SetLocalScale({kArtScale, kArtScale, kArtScale});
    AddSprite(shadow, MedalSprite(grade), kMedalOrder - 1).color = Color::Hex(kInk, kShadowAlpha);
    Object& face = medal.Child("Face");
    face.GetTransform().SetLocalScale({kArtScale, kArtScale, kArtScale});
    AddSprite(face, MedalSprite(grade), kMedalOrder);

    Object& score = root.Child("Score");
    score.GetTransform().SetLocalPosition({0, -0.42f, 0});
    AddWorldText(score, kScoreCharacterSize, Color::Hex(kLemon));
    for (const char* name : {"Unlock1", "Unlock2", "Unlock3"})
        AddWorldText(root.Child(name), kUnlockCharacterSize, Color(1, 1, 1, 0));

    // Where the sequence leaves it when no unlock line is shown.
    Object& prompt = root.Child("ButtonNext");
    prompt.GetTransform().SetLocalPosition({0, -0.99f, 0});
    // A little smaller than the medal's art: key caps are wide.
    prompt.GetTransform().SetLocalScale({kPromptScale, kPromptScale, kPromptScale});
    AddSprite(prompt, "medals/button_next", kTextOrder);
    prompt.AddComponent<ButtonPrompt>(PromptAction::Validate, "medals/button_next");

    root.AddComponent<EndLevelMedalManager>();
}
