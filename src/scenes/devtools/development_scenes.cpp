/*
 * Builds the development scenes out of a few shared helpers: a plain camera, a canvas that fits
 * itself to the screen, anchored labels and a column of buttons. Installing them marks the build,
 * registers the scenes and wraps the level's builder so that an overlay is added on top. Buttons
 * reach their manager component through weak references that are checked at each press, so the
 * manager has to exist before its column is built. Two small components at the end keep the
 * canvases scaled and turn the pages of long texts.
 */
#include "scenes/devtools/development_scenes.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/shader.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "frontend/devtools/debug_menu_manager.h"
#include "frontend/devtools/debug_overlays.h"
#include "frontend/devtools/debug_startup.h"
#include "frontend/devtools/delete_me_please.h"
#include "frontend/devtools/start_debug_menu.h"
#include "frontend/hub/start/hub_shaders.h"
#include "frontend/hub/start/screen_building.h"
#include "gameplay/loader/level_loader.h"
#include "gameplay/loader/loader.h"
#include "gameplay/loader/transition_effect.h"
#include "scenes/level/rpg_iso_fight_scene.h"

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
using Build = QUOR::Menus::ChallengeMode::ScreenBuilding;

constexpr unsigned kBackdrop = 0x120c1e;  // the palette's ink
constexpr unsigned kTitle = 0xffd541;     // lemon
constexpr unsigned kNote = 0x9cdbff;      // ice
constexpr float kFont = 16;               // Unifont at one canvas unit per font pixel
// Passed to the overlay's canvas only. The other canvases here use the default order of 0.
constexpr int kOverlayOrder = 500;        // over every screen of a level

// These scenes are made of canvases, so the camera's visible job is to fill the screen with the
// backdrop colour. The level overlay does without it because the level brings its own cameras.
void Camera(engine::Scene& scene) {
    Object& object = scene.CreateObject("Main Camera");
    object.tag = "MainCamera";
    object.GetTransform().SetLocalPosition({0, 0, -10});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.backgroundColor = Color::Hex(kBackdrop);
}

Object& ScreenCanvas(engine::Scene& scene, const char* name, int order = 0) {
    Object& root = scene.CreateObject(name);
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>().sortingOrder = order;
    root.AddComponent<engine::CanvasScaler>();
    // Must come after the CanvasScaler: the fit runs as the component wakes and does nothing if it
    // finds no scaler.
    root.AddComponent<DevelopmentCanvasFit>();
    return root;
}

// Places a text by fractions of its parent, from (0, 0) at the lower left to (1, 1) at the upper
// right. It returns the text so that callers can add components to the same object.
engine::Text& Label(Object& parent, const char* name, const std::string& text, Vec2 anchorMin, Vec2 anchorMax,
                    float size, Color color,
                    engine::TextAlignment alignment = engine::TextAlignment::UpperLeft) {
    Object& object = parent.Child(name);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    // No extra size beyond the anchors, so the rectangle is exactly the anchored area: anchors
    // from 0.04 to 0.96 give 92% of the parent's width.
    rect.sizeDelta = {0, 0};
    auto& label = Build::Label(object, size, color, alignment);
    label.text = text;
    return label;
}

// One button of a column: a pill with its label, named after what it does so that scripts tap it.
struct Action {
    const char* name;
    const char* label;
    std::function<void()> run;
};

// Stacks the buttons downward from the parent's top edge, each as wide as the parent. It neither
// shrinks nor scrolls, so the caller must pick heights that fit: n buttons need n * buttonHeight +
// (n - 1) * gap.
void Column(Object& parent, const std::vector<Action>& actions, float buttonHeight, float gap,
            float fontSize) {
    float y = 0;
    for (const Action& action : actions) {
        Object& object = parent.Child(action.name);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.anchorMin = {0, 1};
        rect.anchorMax = {1, 1};
        // With the pivot on the button's top edge, `y` is the distance from the parent's top to
        // the button's top. Heights of 36 with gaps of 4 put the buttons at 0, -40, -80 and so on.
        rect.pivot = {0.5f, 1};
        rect.sizeDelta = {0, buttonHeight};
        rect.anchoredPosition = {0, -y};
        Build::Image(object, "ui/button_blue/up", true);
        auto& button = object.AddComponent<engine::Button>();
        button.onClick.AddListener(action.run);
        // Stretched over the whole button, so the centred text stays in the middle whatever the
        // button's size.
        Label(object, "Label", action.label, {0, 0}, {1, 1}, fontSize, Color::White(),
              engine::TextAlignment::MiddleCenter);
        y += buttonHeight + gap;
    }
}

// The menu's actions on the scene's manager, the way to the two other development scenes, and back.
std::vector<Action> MenuActions(DebugMenuManager& menu) {
    // The lambdas outlive this call, so they hold this Ref by value instead of the `menu`
    // parameter.
    engine::Ref<DebugMenuManager> manager(menu);
    // Turns a method that takes no arguments into a button action. If the manager is gone by the
    // time of the press, nothing happens.
    auto on = [manager](void (DebugMenuManager::*method)()) {
        return [manager, method] {
            if (DebugMenuManager* m = manager.Get()) (m->*method)();
        };
    };
    // Keeps the pointer, not a copy of the text, so pass only names that live as long as the
    // program, such as literals and constants.
    auto load = [](const char* scene) { return [scene] { Loader::Instance().LoadScene(scene); }; };
    // Both layouts use this list, so a new entry makes both columns longer.
    return {
        {"ResetSave", "Empty save", on(&DebugMenuManager::ResetSave)},
        {"SaveToSpace", "Save: story up to space", on(&DebugMenuManager::SaveToSpace)},
        {"SaveToMagicalFlute", "Save: story up to the flute", on(&DebugMenuManager::SaveToMagicalFlute)},
        {"SaveToEndOfStory", "Save: end of the story", on(&DebugMenuManager::SaveToEndOfStory)},
        {"SaveToEverythingUnlocked", "Save: everything unlocked",
         on(&DebugMenuManager::SaveToEverythingUnlocked)},
        {"RestartGame", "Restart the game", on(&DebugMenuManager::RestartGame)},
        {"ResetAchievements", "Reset achievements", on(&DebugMenuManager::ResetAchievements)},
        {"DevelopmentStart", "Tick layout and start", load(DevelopmentScenes::StartScene)},
        {"DevelopmentTest", "Test level (triangles)", load(DevelopmentScenes::TestScene)},
        {"SheetFiles", "Sheet files", load("SheetFiles")},
        {"BackToMap", "Back to the map", load(LevelLoader::HubSceneName)},
    };
}

// A computer canvas: the actions on the left, the save's unlocked songs on the right (below them when the
// screen stands upright).
void StandaloneLayout(Object& canvas, DebugMenuManager& menu, bool landscape) {
    Label(canvas, "Title", "DEBUG MENU", {0.04f, 0.93f}, {0.96f, 0.99f}, 2 * kFont, Color::Hex(kTitle));
    Object& actions = canvas.Child("Actions");
    auto& rect = actions.AddComponent<engine::RectTransform>();
    rect.anchorMin = landscape ? Vec2(0.04f, 0.06f) : Vec2(0.08f, 0.5f);
    rect.anchorMax = landscape ? Vec2(0.46f, 0.9f) : Vec2(0.92f, 0.91f);
    rect.sizeDelta = {0, 0};
    // The eleven buttons need 11 * 36 + 10 * 4 = 436 units of the 453.6 that the landscape area
    // offers (0.84 of 540). Upright they need 11 * 31 + 40 = 381 of 393.6 (0.41 of 960). One more
    // button would overflow either way.
    Column(actions, MenuActions(menu), landscape ? 36 : 31, 4, kFont);

    Object& panel = canvas.Child("SaveDescription");
    auto& panelRect = panel.AddComponent<engine::RectTransform>();
    panelRect.anchorMin = landscape ? Vec2(0.5f, 0.06f) : Vec2(0.05f, 0.02f);
    panelRect.anchorMax = landscape ? Vec2(0.96f, 0.9f) : Vec2(0.95f, 0.48f);
    panelRect.sizeDelta = {0, 0};
    Build::Image(panel, "ui/panel");
    engine::Text& songs = Label(panel, "Songs", "", {0, 0}, {1, 1}, kFont, Color::Hex(kNote));
    // The text is stretched over the panel, so a negative size delta makes it 24 units smaller
    // than the panel in each direction and leaves a margin.
    if (auto* songsRect = songs.GetObject().GetComponent<engine::RectTransform>())
        songsRect->sizeDelta = {-24, -24};
    // A long list turns its pages by itself.
    songs.overflow = engine::TextOverflow::Page;
    // Both components go on the text's own object. The page turner looks for its text there and
    // does nothing without it.
    songs.GetObject().AddComponent<SaveDebugText>();
    songs.GetObject().AddComponent<DevelopmentPageTurner>();
}

// The console variant: one column of larger buttons, no save listing.
void ConsoleLayout(Object& canvas, DebugMenuManager& menu) {
    Label(canvas, "Title", "DEBUG MENU", {0.05f, 0.9f}, {0.95f, 0.98f}, 2 * kFont, Color::Hex(kTitle),
          engine::TextAlignment::UpperCenter);
    Object& actions = canvas.Child("Actions");
    auto& rect = actions.AddComponent<engine::RectTransform>();
    rect.anchorMin = {0.15f, 0.04f};
    rect.anchorMax = {0.85f, 0.88f};
    rect.sizeDelta = {0, 0};
    // Buttons 56 units high with text at 24, against 36 and 16 on the landscape computer canvas.
    Column(actions, MenuActions(menu), 56, 10, 1.5f * kFont);
}

// A square screen counts as upright. The canvas fit asks this every frame, while the debug menu's
// layout asks once, when it is built.
bool Landscape() {
    const engine::ScreenInfo& screen = engine::Engine::Current().screen;
    return screen.width > screen.height;
}

}  // namespace

// The flag is set before the start-up hook is registered. The level scene's name is then
// registered a second time, with a builder that runs the game's own one first.
void DevelopmentScenes::Install(engine::Engine& engine) {
    DebugStartup::developmentBuild = true;
    DebugStartup::RegisterStartupHook();
    Register(engine);
    // The level scene as the game builds it, with the overlay over it.
    engine.RegisterScene(LevelLoader::LevelSceneName, [](engine::Scene& scene) {
        QUOR::Levels::RpgIsoFight::RpgIsoFightScene::Build(scene);
        // Added after the level is complete, so the overlay only adds objects and the level is
        // built just as in the game.
        AddLevelOverlay(scene);
    });
}

// Only makes the three scenes known by name. The development flag, the hook and the level overlay
// belong to Install.
void DevelopmentScenes::Register(engine::Engine& engine) {
    engine.RegisterScene(DebugMenu, BuildDebugMenu);
    engine.RegisterScene(StartScene, BuildStartScene);
    engine.RegisterScene(TestScene, BuildTestScene);
}

void DevelopmentScenes::BuildDebugMenu(engine::Scene& scene) {
    Camera(scene);
    scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    // Both canvases are built on every platform, and the manager chooses between them when it
    // wakes.
    Object& standalone = ScreenCanvas(scene, "Standalone Canvas");
    Object& console = ScreenCanvas(scene, "Switch Canvas");
    // The buttons call the manager, and the manager picks its canvas when it wakes: it wakes last.
    Object& holder = scene.CreateObject("DebugMenu");
    // While the holder is inactive, adding the manager does not wake it. That leaves time to fill
    // both columns and set the two canvas fields it reads.
    holder.SetActive(false);
    auto& menu = holder.AddComponent<DebugMenuManager>();
    // Landscape or upright is decided here once. If the screen turns later, the canvas scale
    // follows but the arrangement stays until the scene is built again.
    StandaloneLayout(standalone, menu, Landscape());
    ConsoleLayout(console, menu);
    menu.standaloneCanvas = &standalone;
    menu.switchCanvas = &console;
    // Wakes the manager, so anything it needs must be set above this line.
    holder.SetActive(true);
}

void DevelopmentScenes::BuildStartScene(engine::Scene& scene) {
    Camera(scene);
    scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    Object& canvas = ScreenCanvas(scene, "Canvas");
    Label(canvas, "Title", "DEVELOPMENT START", {0.05f, 0.86f}, {0.95f, 0.96f}, 2 * kFont, Color::Hex(kTitle),
          engine::TextAlignment::UpperCenter);
    Label(canvas, "Note", "Where do button ticks start?", {0.05f, 0.76f}, {0.95f, 0.84f}, kFont,
          Color::Hex(kNote), engine::TextAlignment::UpperCenter);
    // Sits on the canvas itself and is added before the column, whose buttons need a reference to
    // it.
    auto& start = canvas.AddComponent<StartDebugMenu>();
    engine::Ref<StartDebugMenu> ref(start);
    // The same guard as in the debug menu: the action looks the component up at each press and
    // does nothing if it is gone.
    auto on = [ref](void (StartDebugMenu::*method)()) {
        return [ref, method] {
            if (StartDebugMenu* s = ref.Get()) (s->*method)();
        };
    };
    Object& column = canvas.Child("Choices");
    auto& rect = column.AddComponent<engine::RectTransform>();
    rect.anchorMin = {0.15f, 0.3f};
    rect.anchorMax = {0.85f, 0.72f};
    rect.sizeDelta = {0, 0};
    // Three buttons of 48 with gaps of 12 start at 0, -60 and -120 and take 168 units. The area
    // has 226.8 in landscape (0.42 of 540) and more when upright.
    Column(column,
           {{"Classic", "From their sides", on(&StartDebugMenu::Classic)},
            {"New", "All from the centre", on(&StartDebugMenu::New)},
            {"GoToNextScene", "Keep as it is", on(&StartDebugMenu::GoToNextScene)}},
           48, 12, kFont);
}

// Has no event system because nothing here is pressed: the scene moves on by itself.
void DevelopmentScenes::BuildTestScene(engine::Scene& scene) {
    Camera(scene);
    Object& canvas = ScreenCanvas(scene, "Canvas");
    Label(canvas, "Title", "TEST LEVEL", {0.05f, 0.55f}, {0.95f, 0.65f}, 2 * kFont, Color::Hex(kTitle),
          engine::TextAlignment::MiddleCenter);
    Label(canvas, "Note", "A level behind the triangles, in a second", {0.05f, 0.45f}, {0.95f, 0.55f}, kFont,
          Color::Hex(kNote), engine::TextAlignment::MiddleCenter);
    scene.CreateObject("DeleteMePlease").AddComponent<DeleteMePlease>();
    // A holder of overlays that removes itself once its first frame is over.
    Object& holder = canvas.Child("DebugManager");
    // Stretched over the canvas, so the fractions given to the text inside it are fractions of the
    // whole screen.
    holder.AddComponent<engine::RectTransform>().Stretch();
    holder.AddComponent<DebugManager>();
    Label(holder, "DebugText", "", {0.02f, 0.02f}, {0.6f, 0.12f}, kFont, Color::White(),
          engine::TextAlignment::LowerLeft)
        .GetObject()
        .AddComponent<DebugText>();
}

// Goes into a scene that already has its cameras, so it adds just a canvas and one text in the
// lower left corner.
void DevelopmentScenes::AddLevelOverlay(engine::Scene& scene) {
    Object& canvas = ScreenCanvas(scene, "Development Overlay", kOverlayOrder);
    Label(canvas, "DebugText", "", {0.02f, 0.01f}, {0.7f, 0.08f}, kFont, Color::White(),
          engine::TextAlignment::LowerLeft)
        .GetObject()
        .AddComponent<DebugText>();
    // Compiled with the level's own shaders, so that the overlay's first frame does not stall the song.
    engine::Shaders::Preload({QUOR::Menus::ChallengeMode::HubShaders::TextBitmapShadow});
}

// Derives the page from the clock and stores nothing, so a text that changes length simply carries
// on with its new page count.
void DevelopmentPageTurner::Update() {
    auto* text = GetComponent<engine::Text>();
    if (!text) return;
    const int pages = text->PageCount();
    // Also covers a count of 0, which the remainder below could not divide by.
    if (pages <= 1) {
        text->pageToDisplay = 1;
        return;
    }
    // Unscaled time keeps the pages turning while the game's time is slowed or stopped.
    const double time = engine::Engine::Current().time.unscaledTime;
    // Pages count from 1. With three pages of 3 seconds, time 5 gives 1 + 1 % 3 = page 2, and time
    // 10 gives 1 + 3 % 3 = page 1 again. secondsPerPage must stay above 0.
    text->pageToDisplay = 1 + static_cast<int>(time / secondsPerPage) % pages;
}

// Run on waking and again every frame, so turning the device or resizing the window takes effect
// at once.
void DevelopmentCanvasFit::Fit() {
    auto* scaler = GetComponent<engine::CanvasScaler>();
    if (!scaler) return;
    const bool landscape = Landscape();
    scaler->scaleMode = engine::ScaleMode::ScaleWithScreenSize;
    // ShortSide * 16 / 9 is 540 * 16 / 9 = 960, so the reference is 960 by 540 in landscape and
    // 540 by 960 upright.
    scaler->referenceResolution =
        landscape ? Vec2(DevelopmentScenes::ShortSide * 16 / 9, DevelopmentScenes::ShortSide)
                  : Vec2(DevelopmentScenes::ShortSide, DevelopmentScenes::ShortSide * 16 / 9);
    // Scales by the short side: the height in landscape, the width when upright. A 1920 by 1080
    // screen and a 1080 by 1920 one both get 2 pixels per unit.
    scaler->matchWidthOrHeight = landscape ? 1.f : 0.f;
}
