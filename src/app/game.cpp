#include "app/game.h"

#include "data/state/data_manager.h"
#include "data/state/game_startup.h"
#include "effects/image/image_effects.h"
#include "effects/image/lower_res.h"
#include "effects/special/special_effect_manager.h"
#include "engine/assets/platform.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_mixer.h"
#include "engine/core/engine.h"
#include "engine/host/host.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "gameplay/input/input_game_state.h"
#include "gameplay/level/level_readout.h"
#include "gameplay/level/level_scene.h"
#include "gameplay/level/level_screens.h"
#include "gameplay/loader/level_loader.h"
#include "gameplay/loader/loader.h"
#include "gameplay/loader/loading_screen.h"
#include "gameplay/screens/medal_scene.h"
#include "scenes/level/rpg_iso_fight_scene.h"

namespace quor {

namespace {
constexpr const char* kFirstScene = "SplashScreen";

// The level's camera effects, from the effects layer.
class GameImageEffects final : public LevelImageEffects {
public:
    engine::Component* AddGlitch(engine::Object& camera, float glitchInterval, float displacementProbability,
                                 float colorProbability) override {
        auto& glitch = camera.AddComponent<GlitchImageEffect>();
        glitch.glitchInterval = glitchInterval;
        glitch.displacementProbability = displacementProbability;
        glitch.colorProbability = colorProbability;
        return &glitch;
    }
    engine::Component* FindPixelation(engine::Object& camera) override {
        return camera.GetComponent<LowerRes>();
    }
    std::string_view PixelationMember() const override { return "DivideBy"; }
};

GameImageEffects imageEffects;

// The opening screen: the game's name on a panel and a button that counts taps.
void BuildFirstScene(engine::Scene& scene) {
    using namespace engine;
    // The first user of the global state: building it loads the stored save and preferences.
    DataManager::Instance();
    auto& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographic = true;
    camera.backgroundColor = Color::Hex(0x1b1038);

    scene.CreateObject("EventSystem").AddComponent<EventSystem>();
    auto& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>();
    auto& scaler = canvasObject.AddComponent<CanvasScaler>();
    scaler.referenceResolution = {540, 960};

    auto& panel = canvasObject.Child("Panel");
    auto& panelRect = panel.AddComponent<RectTransform>();
    panelRect.sizeDelta = {420, 560};
    auto& panelImage = panel.AddComponent<UiImage>();
    panelImage.SetSprite(Sprites::Get("ui/panel"));
    panelImage.type = ImageType::Sliced;
    panelImage.pixelsPerUnitMultiplier = 0.25f;

    auto& title = panel.Child("Title");
    auto& titleRect = title.AddComponent<RectTransform>();
    titleRect.anchoredPosition = {0, 150};
    titleRect.sizeDelta = {380, 96};
    auto& titleText = title.AddComponent<Text>();
    titleText.text = "QUOR";
    titleText.fontSize = 64;
    titleText.alignment = TextAlignment::MiddleCenter;
    titleText.color = Color::Hex(0xffd34d);

    auto& button = panel.Child("Tap Button");
    auto& buttonRect = button.AddComponent<RectTransform>();
    buttonRect.sizeDelta = {240, 96};
    auto& buttonImage = button.AddComponent<UiImage>();
    buttonImage.SetSprite(Sprites::Get("ui/button/up"));
    buttonImage.type = ImageType::Sliced;
    buttonImage.pixelsPerUnitMultiplier = 0.25f;
    auto& tap = button.AddComponent<Button>();
    tap.targetGraphic = static_cast<Graphic*>(&buttonImage);

    auto& label = button.Child("Label");
    label.AddComponent<RectTransform>().Stretch();
    auto& labelText = label.AddComponent<Text>();
    labelText.text = "TAP";
    labelText.fontSize = 32;
    labelText.alignment = TextAlignment::MiddleCenter;
    labelText.color = Color::Hex(0x1b1038);
    Ref<Text> labelRef = labelText;
    auto taps = std::make_shared<int>(0);
    tap.onClick.AddListener([labelRef, taps] {
        if (labelRef) labelRef->text = std::to_string(++*taps);
    });
}
}  // namespace

namespace {
// The named sounds and playlists, with their clips found below the packaged content folder.
void LoadSounds(engine::SoundMixer& mixer) {
    const auto path = engine::Resources::Path("sounds/mixer.json");
    auto text = engine::Platform::ReadText(path);
    if (!text) {
        engine::Log::Error("Sounds not loaded: {}", text.error);
        return;
    }
    mixer.LoadDefinitions(text.data, "sounds/mixer.json", [](const std::string& clip) {
        return engine::AudioClip::FromFile(engine::Resources::Path(clip).string());
    });
}
}  // namespace

void Game::Install(engine::Host& host) {
    LoadSounds(host.Mixer());
#ifdef QUOR_DEVELOPMENT
    InputGameState::developmentBuild = true;  // the debug keys exist in development builds only
#endif
    GameStartup::Install(&host.Mixer());
    LevelImageEffects::Install(&imageEffects);
    auto& engine = host.GetEngine();
    engine.RegisterScene(kFirstScene, BuildFirstScene);
    QUOR::Levels::RpgIsoFight::RpgIsoFightScene::Register(engine);
    EndLevelMedalScene::Register(engine);
    LoaderScenes::Register(engine);
    engine.LoadSceneNow(kFirstScene);
}

void Game::Shutdown() {
    LevelImageEffects::Install(nullptr);
    GameStartup::Shutdown();
}

bool Game::TransitionRunning() {
    auto loaders = engine::Engine::Current().FindObjectsOfType<Loader>(true);
    return !loaders.empty() && loaders.front()->IsInTransition();
}

std::optional<float> Game::SongBeat() {
    const LevelReadout readout = LevelReadout::Take();
    if (!readout.player) return std::nullopt;
    return readout.player->beat;
}

nlohmann::ordered_json Game::State() {
    const LevelReadout readout = LevelReadout::Take();
    const auto& player = readout.player;
    const auto& result = readout.result;
    nlohmann::ordered_json state;
    state["scene"] = engine::Engine::Current().ActiveScene().Name();
    state["beat"] = player ? nlohmann::ordered_json(player->beat) : nullptr;
    state["health"] = player ? nlohmann::ordered_json(player->health) : nullptr;
    state["fury"] = player ? nlohmann::ordered_json(player->fury) : nullptr;
    state["combo"] = player ? nlohmann::ordered_json(player->combo) : nullptr;
    state["perfect"] = result ? nlohmann::ordered_json(result->perfect) : nullptr;
    state["cool"] = result ? nlohmann::ordered_json(result->cool) : nullptr;
    state["bad"] = result ? nlohmann::ordered_json(result->bad) : nullptr;
    state["miss"] = result ? nlohmann::ordered_json(result->miss) : nullptr;
    state["ratio"] = result ? nlohmann::ordered_json(result->ratio) : nullptr;
    state["grade"] = result ? nlohmann::ordered_json(LevelReadout::GradeLetter(result->grade)) : nullptr;
    state["dead"] = player ? nlohmann::ordered_json(player->dead) : nullptr;
    nlohmann::ordered_json effects = nlohmann::ordered_json::array();
    for (std::string_view name : SpecialEffectManager::RunningEffectNames()) effects.push_back(name);
    state["effects"] = player ? effects : nlohmann::ordered_json(nullptr);
    return state;
}

}  // namespace quor
