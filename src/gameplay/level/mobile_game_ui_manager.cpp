/*
 * Splits the screen into a game view and a touch pad, and fits cameras, UI regions and the HUD to
 * that split. Awake collects the named parts and records where the HUD was built; Start and Update
 * then both run UpdateViewSize, which returns at once unless the safe area has changed. Positions
 * come from two shares of the screen height plus the inset below the safe area. A camera assigned
 * after a layout gets its viewport only at the next safe area change.
 */
#include "gameplay/level/mobile_game_ui_manager.h"

#include <algorithm>

#include "data/state/data_manager.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "gameplay/level/hud_graphics.h"
#include "toolkit/base/scene_singleton.h"

namespace {

const bool kMembers = KestradToolbox::RegisterMembers<MobileGameUIManager>();

constexpr float kDirectCameraFieldOfView = 13;  // degrees

// Gives an empty reference when either the object or its component is missing, so users of these
// parts test them first.
template <typename T>
engine::Ref<T> Descendant(const engine::Object& root, const char* name) {
    const engine::Object* object = root.FindDescendant(name);
    T* component = object ? object->GetComponent<T>() : nullptr;
    return component ? engine::Ref<T>(*component) : engine::Ref<T>();
}

}  // namespace

// Tweens find these members by string, so the strings must stay the same even if the C++ methods
// are renamed.
void MobileGameUIManager::DeclareMembers(KestradToolbox::Members<MobileGameUIManager>& m) {
    m.Property("GameOverOpacity", &MobileGameUIManager::GameOverOpacity,
               &MobileGameUIManager::SetGameOverOpacity)
        .Method("UpdateViewSize", &MobileGameUIManager::UpdateViewSize);
}

MobileGameUIManager* MobileGameUIManager::Instance() {
    return KestradToolbox::SceneSingleton<MobileGameUIManager>::Find();
}

void MobileGameUIManager::Awake() {
    const engine::Object& root = GetObject();
    gameCanvasTransform = Descendant<engine::RectTransform>(root, "GameCanvas");
    controls = Descendant<engine::RectTransform>(root, "Controls");
    gameViewHover = Descendant<engine::RectTransform>(root, "GameViewHover");
    hud = Descendant<engine::RectTransform>(root, "Hud");
    comboCounter = Descendant<HudDigits>(root, "ComboCounter");
    gameOver = Descendant<engine::UiImage>(root, "GameOver");
    safeAreaOutBackground = Descendant<engine::RectTransform>(root, "SafeAreaOutBackground");
    if (!DataManager::IsMobileVersion) {
        engine::Engine::Current().Destroy(GetObject());
        return;
    }
    // Must be read before the first layout moves the HUD: each layout adds its offset to this
    // value, not to the current position, so offsets never pile up.
    if (hud) initialHudPosition = hud->anchoredPosition;
    SetGameOverOpacity(0);
}

float MobileGameUIManager::GameOverOpacity() const {
    const engine::UiImage* image = gameOver.Get();
    return image ? image->color.a : 0.f;
}

// Only the alpha carries information; the tint is reset to white on each call.
void MobileGameUIManager::SetGameOverOpacity(float opacity) {
    if (engine::UiImage* image = gameOver.Get()) image->color = engine::Color(1, 1, 1, opacity);
}

MobileGameUIManager::SizeData MobileGameUIManager::ComputeUISizeData(engine::Vec2 screen,
                                                                     engine::Rect safeArea) {
    if (screen.x <= 0 || screen.y <= 0) return {};
    SizeData size;
    // A 1080 x 2400 screen with a safe area 2280 high from the bottom gives 1080 / 2400 = 0.45 for
    // the view and 0.95 - 0.45 = 0.5 for the controls. A square screen is capped at 0.6.
    size.GameViewHeightRatio = std::min(screen.x / screen.y, kMaxGameViewRatio);
    size.ControlsHeightRatio = safeArea.height / screen.y - size.GameViewHeightRatio;
    return size;
}

MobileGameUIManager::SizeData MobileGameUIManager::ComputeUISizeData() const {
    const engine::ScreenInfo& screen = engine::Engine::Current().screen;
    return ComputeUISizeData({static_cast<float>(screen.width), static_cast<float>(screen.height)},
                             screen.safeArea);
}

void MobileGameUIManager::UpdateViewSize() {
    const engine::ScreenInfo& screen = engine::Engine::Current().screen;
    const engine::Rect safe = screen.safeArea;
    if (safe == lastSafeArea) return;
    lastSafeArea = safe;
    const float W = static_cast<float>(screen.width), H = static_cast<float>(screen.height);
    if (W <= 0 || H <= 0) return;
    const SizeData size = ComputeUISizeData();
    const float g = size.GameViewHeightRatio, c = size.ControlsHeightRatio;
    const float below = safe.y / H;                        // share of the screen under the safe area
    const float above = (H - (safe.y + safe.height)) / H;  // share over it
    // The view stands directly on the pad, and below + c + g equals the top of the safe area. In
    // the 1080 x 2400 case it runs from 0.5 to 0.95.
    const engine::Rect view{0, below + c, 1, g};           // viewport, shares from the bottom left

    for (const auto& camera : gameDirectCameras)
        if (engine::Camera* live = camera.Get()) {
            live->rect = view;
            live->fieldOfView = kDirectCameraFieldOfView;
        }
    if (engine::Camera* camera = zidezorCamera.Get()) camera->rect = view;

    if (engine::RectTransform* band = safeAreaOutBackground.Get()) {
        if (below > 0) {
            band->anchorMin = {0, 0};
            band->anchorMax = {1, below};
        } else if (above > 0) {
            band->anchorMin = {0, 1 - above};
            band->anchorMax = {1, 1};
        } else {
            band->anchorMin = band->anchorMax = {0, 0};
        }
    }
    if (engine::RectTransform* pad = controls.Get()) {
        pad->anchorMin = {0, below};
        pad->anchorMax = {1, below + c};
    }
    // Only the lower edge follows the view; the upper anchor stays as built.
    if (engine::RectTransform* hover = gameViewHover.Get()) hover->anchorMin = {0, below + c};

    engine::RectTransform* canvas = gameCanvasTransform.Get();
    engine::RectTransform* overlay = hud.Get();
    if (canvas && overlay && g > 0) {
        const engine::Vec2 canvasSize = canvas->Size();
        if (canvasSize.x > 0 && canvasSize.y > 0) {
            // The safe area is in pixels but anchored positions are in canvas units, hence the
            // divisions. With a canvas 1920 units wide on 1080 pixels the scale is 0.5625, so a
            // 120 pixel top inset moves the HUD down by about 213 units.
            const engine::Vec2 scale{W / canvasSize.x, H / canvasSize.y};  // pixels per canvas unit
            const float topInset = H - (safe.y + safe.height);
            overlay->anchoredPosition =
                engine::Vec2(safe.x / scale.x, -topInset / scale.y) + initialHudPosition;
            overlay->GetTransform().SetLocalScale({g, g, g});
            // Scaled by g, the HUD still spans the safe width of the view.
            overlay->sizeDelta.x = safe.width / scale.x / g;
        }
    }
}
