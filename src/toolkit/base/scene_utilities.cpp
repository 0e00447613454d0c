/*
 * Runs small one-shot scene setup from the Awake and Start callbacks: switching listed objects on,
 * keeping an object across loads, and copying sorting settings to a renderer. References that no
 * longer resolve are skipped, and a missing renderer is only logged.
 */
#include "toolkit/base/scene_utilities.h"

#include "engine/core/engine.h"
#include "engine/render/renderer.h"

void ActivateAtStart::Start() {
    for (auto& object : objectsToActivate)
        if (engine::Object* o = object.Get()) o->SetActive(true);
}

void PersistBetweenScenes::Awake() {
    engine::Engine::Current().DontDestroyOnLoad(GetObject());
}

void SortingGameObject::Start() {
    auto* renderer = GetComponent<engine::Renderer>();
    if (!renderer) {
        engine::Log::Error("SortingGameObject on '{}' has no renderer to sort", GetObject().name);
        return;
    }
    if (!sortingLayerName.empty()) renderer->sortingLayerName = sortingLayerName;
    renderer->sortingOrder = orderInLayer;
}
