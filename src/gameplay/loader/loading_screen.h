#pragma once
// The loading screen shown between two scenes, and the scenes the loader needs to exist.
//
// "LoadingScene" is a dark screen with a framed panel in which three beat hearts pulse one after the other,
// on unscaled time so that it keeps moving whatever the game's time scale. Its camera is the main camera,
// which the transition effect draws on while it is shown.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Engine;
class Scene;
class UiImage;
}  // namespace engine

// Pulses the hearts of the loading screen in a wave.
class LoadingScreen : public engine::Component {
public:
    std::vector<engine::Ref<engine::UiImage>> hearts;
    float pulseSeconds = 0.25f;  // unscaled seconds each heart stays full
    float hop = 6;               // canvas units a full heart rises

    // The index of the full heart at that unscaled time.
    int FullHeartAt(double seconds) const;

protected:
    void Update() override;
};

struct LoaderScenes {
    // Registers "LoadingScene".
    static void Register(engine::Engine& engine);
    static void BuildLoadingScene(engine::Scene& scene);
};
