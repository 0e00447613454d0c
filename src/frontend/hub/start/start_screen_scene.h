#pragma once
// The start screen placed into the hub: the game's title, the arcade and weekly buttons, the settings
// button, the version label, the quick-play shortcut and the object shown with DorvHatesYou.
//
//     auto& start = StartScreenScene::Build(menuRoot);   // an object "StartScreen" under a UI parent

namespace engine {
class Object;
}

namespace QUOR::Menus::ChallengeMode {

class MobileStartMenuManager;

struct StartScreenScene {
    // Builds "StartScreen" below `parent` (a UI object stretched over the screen).
    static MobileStartMenuManager& Build(engine::Object& parent);
};

}  // namespace QUOR::Menus::ChallengeMode
