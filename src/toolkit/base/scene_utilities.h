#pragma once
// Small scene components: activate objects at start, keep an object across scene loads, set a renderer's
// sorting, and the editor-only camera frustum marker.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

// Activates its objects when it starts.
class ActivateAtStart : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> objectsToActivate;

protected:
    void Start() override;
};

// Keeps its object (its root, with everything below it) across scene loads.
class PersistBetweenScenes : public engine::Component {
protected:
    void Awake() override;
};

// Sets its object's renderer's sorting layer and order when it starts (once).
class SortingGameObject : public engine::Component {
public:
    std::string sortingLayerName;  // empty: the renderer keeps its layer
    int orderInLayer = 0;

protected:
    void Start() override;
};

namespace KestradToolbox {

// Shows a camera's frustum in the authoring tool; nothing at run time.
class CameraFrustum : public engine::Component {
public:
    bool showGizmos = true;
};

}  // namespace KestradToolbox
