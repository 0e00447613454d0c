#pragma once
// The level's screens placed into the level scene: the phone pause menu (over the whole screen) with its
// tap layer over the game view, the desktop pause screen, and the game-over screen with its dancing hero,
// seen through the level camera.

struct LevelSceneParts;

namespace engine {
class Scene;
}

struct LevelScreensScene {
    static constexpr const char* PauseTable = "pause";        // content/text/pause.json
    static constexpr const char* GameOverTable = "gameover";  // content/text/gameover.json

    // The level scene with its screens: LevelScene::Build, then AddTo. What "RpgIsoFight" is built with.
    static void Build(engine::Scene& scene);
    // Adds the screens to the parts of a level scene.
    static void AddTo(engine::Scene& scene, const LevelSceneParts& parts);
};
