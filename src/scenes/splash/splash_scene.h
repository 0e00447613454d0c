#pragma once
// The first scene "SplashScreen": the studio logo and the publisher logo fade in over the night sky, then the
// hub loads with the colour fade (SplashScreen, frontend/hub/start/). A tap anywhere skips ahead.
//
// On a tall screen the logos stand one above the other, on a wide one side by side.

#include "engine/core/component.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace QUOR::Menus::ChallengeMode {

struct SplashScene {
    static constexpr const char* Name = "SplashScreen";
    static constexpr float ShortSide = 540;  // canvas units along the screen's short side
    static constexpr float LogoScale = 3;    // canvas units per art pixel

    static void Register(engine::Engine& engine);
    static void Build(engine::Scene& scene);
};

// Keeps the splash canvas ShortSide units along the screen's short side and places the two logos: stacked
// in portrait, side by side in landscape.
class SplashLayout : public engine::Component {
public:
    void Fit();

protected:
    void Awake() override { Fit(); }
    void LateUpdate() override { Fit(); }
};

}  // namespace QUOR::Menus::ChallengeMode
