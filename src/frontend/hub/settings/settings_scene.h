#pragma once
// The settings screen placed into the hub: its two menus, the boxes with their arrows, the save button, the
// calibration's loop with its song clock, and the falling tick.
//
//     auto& settings = SettingsScene::Build(menuRoot);   // an object "SettingsScreen" under a UI parent
//
// The settings button of the start screen is built with the start screen (StartScreenScene).

namespace engine {
class Object;
}

namespace QUOR::Menus::ChallengeMode {

class MobileSettingsManager;

struct SettingsScene {
    // The loop of the calibration (content/sounds) and its tempo.
    static constexpr const char* LoopClip = "sounds/calibration.ogg";
    static constexpr float LoopBpm = 120;

    // Builds "SettingsScreen" below `parent` (a UI object stretched over the screen).
    static MobileSettingsManager& Build(engine::Object& parent);
};

}  // namespace QUOR::Menus::ChallengeMode
