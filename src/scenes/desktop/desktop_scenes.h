#pragma once
// The desktop variant's scenes: the challenge HUD with the validate animation's chicken and icon row added
// to the hub "ChallengeMapSelect" whenever the game is not the phone version, and the congratulation scene
// "ChallengeCongratulations" shown after the last challenge.
//
//     DesktopScenes::Register(engine);   // after the hub scene is registered
//
// The HUD has its own camera ("Challenge HUD Camera", layer "Challenge HUD") over the hub's two cameras.
// A third camera rides on the map camera ("Map Sprites Camera", layer "Hub Map Sprites") and draws what
// stays lit when the map darkens: the chicken, the effect icons, and during the animation the hero marker
// and the points. Both layers are left out of the level camera's view.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Camera;
class Engine;
class Scene;
}  // namespace engine

struct DesktopScenes {
    static constexpr const char* CongratulationsScene = "ChallengeCongratulations";
    static constexpr const char* HudLayer = "Challenge HUD";
    static constexpr const char* SpritesLayer = "Hub Map Sprites";
    static constexpr int EffectIconCount = 8;  // icon renderers of the validate animation's row

    // Registers the congratulation scene, and the hub again with the desktop parts added off the phone.
    static void Register(engine::Engine& engine);
    // The desktop parts of a hub scene already built.
    static void AddToHub(engine::Scene& scene);
    static void BuildCongratulations(engine::Scene& scene);
    // An object layer by name, defined on first use.
    static int Layer(const char* name);
};

// Keeps an orthographic camera at least `halfWidth` world units either side of its centre and at least
// `halfHeight` above and below: 16:9 and wider see 1 unit up and down, narrower screens see more.
class MinimumViewFit : public engine::Component {
public:
    float halfWidth = 1.75f;
    float halfHeight = 1;

    void Fit();

protected:
    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }
};

// Places its object at a point of a camera's view: `viewport` from (0, 0) bottom left to (1, 1) top right,
// then `offset` world units, keeping its own z.
class ViewAnchor : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;
    engine::Vec2 viewport{0.5f, 0.5f};
    engine::Vec2 offset{0, 0};

    void Place();

protected:
    void Start() override { Place(); }
    void LateUpdate() override { Place(); }
};

// A camera that draws the view of the camera on its parent object: it takes its orthographic size.
class MatchParentView : public engine::Component {
protected:
    void LateUpdate() override;
};

// Scales its sprite to cover the whole view of a camera, its art pixels square, centred on the camera.
class CoverView : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;

    void Cover();

protected:
    void Start() override { Cover(); }
    void LateUpdate() override { Cover(); }
};
