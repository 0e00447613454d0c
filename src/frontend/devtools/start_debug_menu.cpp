/*
 * Stores the chosen tick mode and loads the next scene.
 */
#include "frontend/devtools/start_debug_menu.h"

#include "engine/core/engine.h"
#include "gameplay/level/level_manager.h"

namespace {
const bool kMembers = KestradToolbox::RegisterMembers<StartDebugMenu>();
}

void StartDebugMenu::DeclareMembers(KestradToolbox::Members<StartDebugMenu>& m) {
    m.Method("Classic", &StartDebugMenu::Classic)
        .Method("New", &StartDebugMenu::New)
        .Method("GoToNextScene", &StartDebugMenu::GoToNextScene);
}

void StartDebugMenu::Classic() {
    // RebornMode is static, so the choice outlives this scene. It is set before the load so that
    // the next scenes find it in place.
    QUOR::Levels::LevelManager::RebornMode = 0;
    GoToNextScene();
}

void StartDebugMenu::New() {
    QUOR::Levels::LevelManager::RebornMode = 1;
    GoToNextScene();
}

void StartDebugMenu::GoToNextScene() {
    engine::Engine::Current().LoadScene(NextScene);
}
