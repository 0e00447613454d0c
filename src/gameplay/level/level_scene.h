#pragma once
// The level scene "RpgIsoFight" as far as the rhythm game goes: the song clock, the inputs, the playfield
// seen through the level camera, the sheet runtime dressed with the game's art, the player status and its
// feedback, the level controller, and the phone UI (the game view on top, the touch pad below it, the HUD
// over the view). The desktop build's info bar and status are there too; each switches itself off on the
// phone build, as the phone UI removes itself on the desktop one.
//
// The screens of the level (pause menu, game over) come from the layer above: the game builds the scene
// and then adds them to the parts returned.

#include "engine/core/component.h"

namespace engine {
class Camera;
class Object;
class Scene;
}  // namespace engine
class MusicsheetManager;
namespace QUOR::Levels {
class LevelManager;
}

// Keeps an orthographic camera's view as wide as the playfield (19.2 units), and at least as high as it
// below the share of the view a HUD covers at its top, the playfield centred in the rest, whatever the
// camera's viewport.
class PlayfieldCameraFit : public engine::Component {
public:
    float width = 19.2f;  // world units
    float height = 10.8f;
    float topShare = 0;  // of the view's height, 0..1

    void Fit();
    int ExecutionOrder() const override { return -950; }  // after the layout sets the viewport

protected:
    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }
};

struct LevelSceneParts {
    engine::Object* levelCamera = nullptr;    // "Zidezor Camera", the scene's main camera
    engine::Object* canvas = nullptr;         // the phone UI's canvas, "GameCanvas"
    engine::Object* gameViewHover = nullptr;  // the layer over the game view (the pause layer's place)
    engine::Object* hud = nullptr;
    engine::Object* controls = nullptr;  // the touch pad's region
    MusicsheetManager* sheet = nullptr;
    QUOR::Levels::LevelManager* level = nullptr;
};

class LevelScene {
public:
    static constexpr int kArtScale = 8;  // HUD units per art pixel: the HUD is 240 art pixels across a phone
    static constexpr int kHudHeight = 48;  // art pixels: a fifth of the game view's height, on every screen

    static LevelSceneParts Build(engine::Scene& scene);
};
