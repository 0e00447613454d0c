#pragma once
// The hub scene "ChallengeMapSelect": the map of the eleven worlds and the week's island, the overlay drawn
// over it (world previews, boxes, tabs, download overlay), the start screen and the settings screen, and the
// opening that decides what the player sees first.
//
// Two cameras share the screen. The map camera ("Main Camera") follows the hero marker and carries the
// pixelation the map sharpens through when it is revealed. The level camera ("Zidezor Camera") draws every
// screen of the hub over the map without clearing, so its crop zoom, black hover and glitch act on the
// whole picture.
//
// Sorting on the level camera, back to front: the overlay, the start and settings screens, the download
// overlay, the opening's backdrop.

#include "engine/core/component.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace QUOR::Menus::ChallengeMode {

struct ChallengeMapSelectScene {
    static constexpr const char* Name = "ChallengeMapSelect";
    static constexpr const char* MapLayer = "Hub Map";  // the object layer only the map camera draws
    static constexpr int MenusSortingOrder = 55;        // between the overlay and the download overlay
    static constexpr int OpeningSortingOrder = 100;     // the opening's backdrop over everything

    static void Register(engine::Engine& engine);
    static void Build(engine::Scene& scene);
    // The object layer of the map (defined on first use).
    static int MapObjectLayer();
};

// Keeps a canvas 540 units along the screen's short side, in portrait and in landscape.
class HubCanvasFit : public engine::Component {
public:
    static constexpr float ShortSide = 540;

    void Fit();

protected:
    void Awake() override { Fit(); }
    void LateUpdate() override { Fit(); }
};

// Sizes its UI image to cover its parent's rectangle, the sprite's shape kept (the start screen's backdrop).
class CoverParentRect : public engine::Component {
protected:
    void Start() override { Cover(); }
    void LateUpdate() override { Cover(); }

private:
    void Cover();
};

// Stretches its sprite over the whole view of a camera (the opening's backdrop), its art pixels square.
class CoverCameraView : public engine::Component {
protected:
    void Start() override { Cover(); }
    void LateUpdate() override { Cover(); }

private:
    void Cover();
};

}  // namespace QUOR::Menus::ChallengeMode
