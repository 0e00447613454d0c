#pragma once
// The phone's portrait layout of the level: the game view (the level camera's picture) at the top of the
// safe area, the touch pad below it, the HUD over the view, a band over whatever lies outside the safe area,
// and the dark overlay of the game-over screen.
//
// Shares of the screen height, for a W x H screen: the game view takes g = min(W / H, 0.6) (a square as
// wide as a portrait phone; 0.6 of the height on squarer screens), the controls c = safe height / H - g.
// The layout is applied when started and again whenever the safe area changes.
//
// Its object is the root of the phone's UI; off the phone build it destroys that object when created.
// Descendants it takes by name: "GameCanvas" (the canvas), "Controls", "GameViewHover", "Hud",
// "ComboCounter", "GameOver", "SafeAreaOutBackground".

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace engine {
class Camera;
class RectTransform;
class UiImage;
}  // namespace engine
class HudDigits;

class MobileGameUIManager : public engine::Component {
public:
    struct SizeData {
        float ControlsHeightRatio = 0;  // shares of the screen height
        float GameViewHeightRatio = 0;
        bool operator==(const SizeData&) const = default;
    };

    static constexpr float kMaxGameViewRatio = 0.6f;

    static void DeclareMembers(KestradToolbox::Members<MobileGameUIManager>& m);

    // The scene's manager, found on first use; nullptr when it has none.
    static MobileGameUIManager* Instance();

    // Cameras that draw the game view directly: they take the view's viewport and a 13 degree field of view.
    std::vector<engine::Ref<engine::Camera>> gameDirectCameras;
    // The level camera: it takes the view's viewport.
    engine::Ref<engine::Camera> zidezorCamera;

    engine::Ref<engine::RectTransform> controls;
    engine::Ref<engine::RectTransform> gameViewHover;
    engine::Ref<engine::RectTransform> hud;
    engine::Ref<engine::RectTransform> gameCanvasTransform;
    engine::Ref<HudDigits> comboCounter;
    engine::Ref<engine::UiImage> gameOver;
    engine::Ref<engine::RectTransform> safeAreaOutBackground;

    // The safe area of the last layout (pixels, origin bottom left); empty before the first.
    engine::Rect lastSafeArea{0, 0, 0, 0};
    // The HUD's anchored position as built, taken when created.
    engine::Vec2 initialHudPosition{0, 0};

    // 0..1: the overlay's alpha. The game-over screen tweens it by name to 1.
    float GameOverOpacity() const;
    void SetGameOverOpacity(float opacity);

    // The shares for a screen of that size and safe area (pixels, origin bottom left).
    static SizeData ComputeUISizeData(engine::Vec2 screen, engine::Rect safeArea);
    SizeData ComputeUISizeData() const;
    // Lays the screen out again when the safe area has changed since the last layout.
    void UpdateViewSize();

    // Before the pad reads its rectangle and the HUD draws.
    int ExecutionOrder() const override { return -960; }

protected:
    void Awake() override;
    void Start() override { UpdateViewSize(); }
    void Update() override { UpdateViewSize(); }
};
