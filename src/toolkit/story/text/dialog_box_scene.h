#pragma once
// Places the story's dialogue box in a scene: a camera of its own that shows the box at the bottom of the
// screen over the scene, and the box with its parts, its advance prompt, the speakers' faces and the
// advance sound.
//
// The box's art ("dialogue" atlas) is drawn at 60 pixels a unit and its camera shows 8 units from bottom to
// top, so an art pixel is two screen pixels on a 960-pixel-high screen; the box's move to the top of the
// screen (DialogBox::UpShift) lands it 0.1 unit under the top edge. The faces exist for the speakers Zadd,
// Pelk, Brevan, Pio, Cocotte, Gloussard and Hojo; another speaker shows no face.
//
//     DialogBox& box = DialogBoxScene::Add(scene);   // hidden until a line is shown, in Story mode only

#include <string>
#include <vector>

namespace engine {
class Scene;
}

class DialogBox;

class DialogBoxScene {
public:
    static constexpr const char* LayerName = "Dialogue";
    static constexpr const char* DefilSound = "dialog-defil";  // played at each page turn and close
    static constexpr float ViewHalfHeight = 4;                 // world units: the box camera's size
    static constexpr float PixelsPerUnit = 60;                 // of the box's art
    static constexpr float BoxWidth = 258, BoxHeight = 98;     // art pixels
    static constexpr float Margin = 6;                         // art pixels from the screen's bottom edge
    static constexpr float CameraDepth = 50;                   // over every camera of the game's scenes
    static constexpr float RigX = -5000;                       // world x of the box, far from any scene

    // The object layer the box and its camera use (defined on first use).
    static int Layer();
    // The speaker keys that have a face, each drawn as "dialogue/face_" + the key in lower case.
    static const std::vector<std::string>& FaceNames();
    // Adds the box's camera and the box to the scene; the box starts hidden.
    static DialogBox& Add(engine::Scene& scene, float cameraDepth = CameraDepth);
};
