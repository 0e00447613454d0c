#pragma once
// The development build's scenes: the debug menu (F6 from any scene), the development start scene and the
// test scene, and the beat and frame-rate overlay over every level.
//
//     DevelopmentScenes::Install(engine);   // in development builds only, before the first scene
//
// "DebugMenu" lists the save presets, the restart, the achievement reset and the way to the two other
// scenes on a computer canvas (its console variant is built beside it, inactive), with the unlocked songs
// of the current save. "DevelopmentStart" chooses where button ticks start and goes to the splash screen.
// "DevelopmentTest" starts a level behind the triangle transition one second after it opens.

#include "engine/core/component.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

struct DevelopmentScenes {
    static constexpr const char* DebugMenu = "DebugMenu";
    static constexpr const char* StartScene = "DevelopmentStart";
    static constexpr const char* TestScene = "DevelopmentTest";
    static constexpr float ShortSide = 540;  // canvas units along the screen's short side

    // Marks the build as a development build, registers the debug key's start-up hook and the three scenes,
    // and puts the overlay over the level scene (which must be registered already).
    static void Install(engine::Engine& engine);
    static void Register(engine::Engine& engine);

    static void BuildDebugMenu(engine::Scene& scene);
    static void BuildStartScene(engine::Scene& scene);
    static void BuildTestScene(engine::Scene& scene);
    // The song clock and frame rate in a corner of the screen.
    static void AddLevelOverlay(engine::Scene& scene);
};

// Keeps a screen canvas ShortSide units along the screen's short side, in portrait and in landscape.
class DevelopmentCanvasFit : public engine::Component {
public:
    void Fit();

protected:
    void Awake() override { Fit(); }
    void LateUpdate() override { Fit(); }
};

// Shows the pages of its text one after the other, secondsPerPage each.
class DevelopmentPageTurner : public engine::Component {
public:
    float secondsPerPage = 3;

protected:
    void Update() override;
};
