#pragma once
// The festival kiosk's scene "RecapScene", where a festival machine goes after each level, and the start-up
// hook that makes a machine a kiosk (see FestivalKiosk).
//
//     KioskScenes::Register(engine);
//
// The panel's camera ("Webcam Panel") draws the snapshot into its 1280 x 720 target from a layer of its own,
// which the screen's camera leaves out: the stage backdrop, the medal, the grade message on its plate, the
// festival's name and the song. The screen shows that picture in a photo frame as the camera preview, with
// the prompts under it; the mail panel opens over it.

#include "engine/core/component.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

struct KioskScenes {
    static constexpr const char* CardLayer = "Kiosk Card";

    static void Register(engine::Engine& engine);
    static void BuildRecap(engine::Scene& scene);
    // The object layer of the snapshot, defined on first use.
    static int Layer();
};

// The recording light over the camera preview, lit and dark in turn.
class RecordingLight : public engine::Component {
public:
    float secondsPerState = 0.6f;

protected:
    void Update() override;

private:
    float elapsed_ = 0;
    bool on_ = true;
};
