#include "gameplay/loader/loading_screen_manager.h"

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/render/text_mesh.h"

namespace {

const bool kMembers = KestradToolbox::RegisterMembers<LoadingScreenManager>();

constexpr int kLowPriority = -1;  // behind the loads the game is waiting for

}  // namespace

void LoadingScreenManager::DeclareMembers(KestradToolbox::Members<LoadingScreenManager>& m) {
    m.Field("levelName", &LoadingScreenManager::levelName)
        .Field("text", &LoadingScreenManager::text)
        .Field("first", &LoadingScreenManager::first)
        .Method("ActivateScene", &LoadingScreenManager::ActivateScene);
}

void LoadingScreenManager::ActivateScene() {
    if (async) async->allowSceneActivation = true;
}

void LoadingScreenManager::Update() {
    if (!first) {
        first = true;
        // A scene that does not exist is logged by the engine, and nothing is shown.
        async = engine::Engine::Current().LoadSceneAsync(levelName);
        if (async) async->priority = kLowPriority;
        return;
    }
    if (async && text) text->text = fmt::format("{}%", static_cast<int>(async->progress * 100));
}
