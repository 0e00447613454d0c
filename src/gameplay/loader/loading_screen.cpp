/*
 * Builds the loading scene from code and animates it by working out the full heart afresh from the
 * clock each frame, so no animation state is kept between frames. Register gives BuildLoadingScene
 * to the engine under the name the loader asks for, and must run before a transition can load that
 * scene. The builder adds the hearts to the component's list from left to right, and that list
 * order is the order of the wave Update shows.
 */
#include "gameplay/loader/loading_screen.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "gameplay/loader/loader.h"

namespace {

constexpr unsigned kInk = 0x120c1e;  // the palette's darkest neutral, the colour the fades cover with
constexpr int kHeartCount = 3;
constexpr float kHeartScale = 5;  // canvas units per heart pixel

engine::Camera& AddMainCamera(engine::Scene& scene) {
    engine::Object& object = scene.CreateObject("Main Camera");
    // The object's name does not hold Loader::LevelCameraName, so the loader's camera search
    // reaches this one only through its fallback to the main camera.
    object.tag = "MainCamera";
    auto& camera = object.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.backgroundColor = engine::Color::Hex(kInk);
    object.GetTransform().SetLocalPosition({0, 0, -10});
    return camera;
}

}  // namespace

// Counts whole pulses since time zero and wraps the count round the list: with three hearts and
// 0.25 seconds, time 1.1 is pulse 4 and gives heart 1. The early return keeps an empty list or a
// zero pulse length from causing a division by zero.
int LoadingScreen::FullHeartAt(double seconds) const {
    if (hearts.empty() || pulseSeconds <= 0) return 0;
    const auto step = static_cast<long long>(std::floor(seconds / pulseSeconds));
    const auto count = static_cast<long long>(hearts.size());
    // A remainder takes the sign of the dividend in C++, so a negative step needs the second pass:
    // step -1 with three hearts gives -1, then 2.
    return static_cast<int>(((step % count) + count) % count);
}

void LoadingScreen::Update() {
    const int full = FullHeartAt(engine::Engine::Current().time.unscaledTime);
    const engine::Sprite* fullSprite = engine::Sprites::Get("ui/heart/full");
    const engine::Sprite* smallSprite = engine::Sprites::Get("ui/heart/small");
    for (size_t i = 0; i < hearts.size(); ++i) {
        engine::UiImage* heart = hearts[i].Get();
        if (!heart) continue;
        const bool isFull = static_cast<int>(i) == full;
        heart->SetSprite(isFull ? fullSprite : smallSprite);
        // Writing 0 to the others is what brings the previously full heart back down; x is left
        // alone.
        heart->GetRectTransform().anchoredPosition.y = isFull ? hop : 0;
    }
}

void LoaderScenes::Register(engine::Engine& engine) {
    engine.RegisterScene(Loader::LoadingSceneName, BuildLoadingScene);
}

void LoaderScenes::BuildLoadingScene(engine::Scene& scene) {
    using namespace engine;
    AddMainCamera(scene);

    Object& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>();
    auto& scaler = canvasObject.AddComponent<CanvasScaler>();
    scaler.referenceResolution = {540, 960};
    scaler.matchWidthOrHeight = 0.5f;  // portrait phones and squarer tablets alike

    Object& panel = canvasObject.Child("Panel");
    auto& panelRect = panel.AddComponent<RectTransform>();
    panelRect.sizeDelta = {320, 140};
    auto& panelImage = panel.AddComponent<UiImage>();
    panelImage.SetSprite(Sprites::Get("ui/panel"));
    panelImage.type = ImageType::Sliced;
    panelImage.pixelsPerUnitMultiplier = 1 / kHeartScale;  // the frame's pixels as big as the hearts'
    panelImage.raycastTarget = false;

    auto& screen = canvasObject.AddComponent<LoadingScreen>();
    const Sprite* smallHeart = Sprites::Get("ui/heart/small");
    for (int i = 0; i < kHeartCount; ++i) {
        // Each heart sits in a slot of its own, so that its hop does not move its neighbours.
        Object& slot = panel.Child("Slot " + std::to_string(i + 1));
        auto& slotRect = slot.AddComponent<RectTransform>();
        slotRect.sizeDelta = {11 * kHeartScale, 10 * kHeartScale};
        // Centres three hearts at x = -80, 0 and 80. The 1 subtracted is the middle index for a
        // kHeartCount of 3, so the two must change together.
        slotRect.anchoredPosition = {static_cast<float>(i - 1) * 80.f, -4};
        Object& heart = slot.Child("Heart");
        heart.AddComponent<RectTransform>().sizeDelta = {11 * kHeartScale, 10 * kHeartScale};
        auto& image = heart.AddComponent<UiImage>();
        image.SetSprite(smallHeart);
        image.preserveAspect = true;
        image.raycastTarget = false;
        screen.hearts.push_back(image);
    }
}
