/*
 * Builds the splash canvas once and keeps its scale and the places of its two logos fitted to the
 * current screen shape. Build creates the objects, and SplashLayout::Fit then runs on awake and on
 * every late update, so a resize or a rotation is picked up without an event. Fit finds the logos
 * by object name, so the names passed to Logo in Build and those in Fit's table have to match.
 */
#include "scenes/splash/splash_scene.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "frontend/hub/start/splash_screen.h"

namespace QUOR::Menus::ChallengeMode {

namespace {

constexpr unsigned kNight = 0x120c1e;  // the palette's ink: the sky behind the logos
constexpr const char* kStudioLogo = "start/logo_brindlow";
constexpr const char* kPublisherLogo = "start/logo_quennet";

engine::Object& Logo(engine::Object& parent, const char* name, const char* sprite) {
    engine::Object& object = parent.Child(name);
    auto& rect = object.AddComponent<engine::RectTransform>();
    auto& image = object.AddComponent<engine::UiImage>();
    image.SetSprite(engine::Sprites::Get(sprite));
    image.raycastTarget = false;  // taps reach the splash's tap area
    image.pixelsPerUnitMultiplier = 1 / SplashScene::LogoScale;
    // The rect takes the sprite's own size, so 100 art pixels span 300 canvas units. Without a
    // sprite the rect keeps the size it had.
    if (image.sprite)
        rect.sizeDelta =
            engine::Vec2(image.sprite->rect.width, image.sprite->rect.height) * SplashScene::LogoScale;
    object.AddComponent<ImageColor>();
    return object;
}

}  // namespace

void SplashScene::Register(engine::Engine& engine) {
    engine.RegisterScene(Name, Build);
}

void SplashScene::Build(engine::Scene& scene) {
    using namespace engine;
    Object& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographic = true;
    camera.backgroundColor = Color::Hex(kNight);

    scene.CreateObject("EventSystem").AddComponent<EventSystem>();
    Object& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>();
    canvasObject.AddComponent<CanvasScaler>();

    // The full-screen tap area: see-through, but it takes every tap.
    Object& splash = canvasObject.Child("Splash");
    splash.AddComponent<RectTransform>().Stretch();
    auto& area = splash.AddComponent<UiImage>();
    area.color = Color::Clear();
    area.raycastTarget = true;
    Logo(splash, "Logo Brindlow", kStudioLogo);
    Logo(splash, "Logo Quennet", kPublisherLogo);
    splash.AddComponent<SplashScreen>();
    // Fit looks up the scaler and both logos, so this comes after them. Whatever it doesn't find
    // it skips, and it tries again on the next late update.
    canvasObject.AddComponent<SplashLayout>();
}

void SplashLayout::Fit() {
    using namespace engine;
    const ScreenInfo& screen = Engine::Current().screen;
    // A square screen counts as portrait.
    const bool landscape = screen.width > screen.height;
    if (auto* scaler = GetComponent<CanvasScaler>()) {
        scaler->scaleMode = ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = landscape
                                          ? Vec2(SplashScene::ShortSide * 16 / 9, SplashScene::ShortSide)
                                          : Vec2(SplashScene::ShortSide, SplashScene::ShortSide * 16 / 9);
        // 1 scales by height and 0 by width, in both cases the short side. At 1920x1080 the scale
        // is 1080 / 540 = 2 and the canvas is 960x540 units; at 1080x2400 it is also 2 and the
        // canvas is 540x1200.
        scaler->matchWidthOrHeight = landscape ? 1.f : 0.f;
    }
    const struct {
        const char* name;
        Vec2 portrait, landscape;  // anchors, fractions of the screen
    } places[] = {{"Logo Brindlow", {0.5f, 0.64f}, {0.29f, 0.5f}},
                  {"Logo Quennet", {0.5f, 0.32f}, {0.71f, 0.5f}}};
    for (const auto& place : places) {
        Object* logo = GetObject().FindDescendant(place.name);
        auto* rect = logo ? logo->GetComponent<RectTransform>() : nullptr;
        if (!rect) continue;
        // With both anchors on one point the rect doesn't stretch with the canvas, and the size
        // set in Logo stays its real size.
        rect->anchorMin = rect->anchorMax = landscape ? place.landscape : place.portrait;
        rect->anchoredPosition = {0, 0};
    }
}

}  // namespace QUOR::Menus::ChallengeMode
