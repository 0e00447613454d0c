#include "gameplay/screens/medal_scene.h"

#include <cctype>
#include <optional>
#include <string>

#include "data/saves/game_enums.h"
#include "data/saves/json_enum.h"
#include "data/state/data_manager.h"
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
#include "toolkit/text/glob_manager.h"
#include "toolkit/text/text_asset.h"

namespace {

constexpr unsigned kBackground = 0x2b2440;  // the palette's night
constexpr unsigned kGold = 0xffd23c;        // yellow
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
constexpr int kGlowOrder = -10;
constexpr int kMedalOrder = 10;
constexpr int kTextOrder = 20;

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
    Object& glow = root.Child("Glow");
    glow.GetTransform().SetLocalScale({1.6f, 1.6f, 1});
    AddSprite(glow, "gameplay/glow", kGlowOrder).color = Color::Hex(kGold, 0.4f);

    Object& medal = root.Child("MedalQUOR");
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
