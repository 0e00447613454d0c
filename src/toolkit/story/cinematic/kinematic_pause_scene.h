#pragma once
// Places the cinematic pause menu in a scene: a camera of its own drawing the menu over everything (the
// dialogue box included) and the menu's parts, hidden until the "Cinematic Pause" action opens it.
//
// The menu's art ("story" atlas) is drawn at 16 pixels a unit and its camera shows 30 units from bottom to
// top, so an art pixel is two screen pixels on a 960-pixel-high screen; its texts use the same density. The
// entries sit 2 units apart, the marker 0.7 unit left of the selected one.
//
//     KinematicPauseScreen& menu = KinematicPauseScene::Add(scene);

namespace engine {
class Scene;
}

class KinematicPauseScreen;

class KinematicPauseScene {
public:
    static constexpr const char* LayerName = "Cinematic Pause";
    static constexpr const char* TextTable = "kinematic_pause";  // content/text/kinematic_pause.json
    static constexpr float ViewHalfHeight = 15;                  // world units: the menu camera's size
    static constexpr float CameraDepth = 60;                     // over the dialogue box's camera
    static constexpr float RigX = -6000;                         // world x of the menu, far from any scene
    static constexpr float EntrySpacing = 2;                     // world units between two entries

    // The object layer the menu and its camera use (defined on first use).
    static int Layer();
    static KinematicPauseScreen& Add(engine::Scene& scene);
};
