#pragma once
// Keeps a UI element over a world object as a camera shows it: each late step its rectangle is centred on
// the object and sized to `worldSize` (world units) seen through the camera. The element's anchors are
// set to its parent's middle. Nothing moves while the object or the camera is missing.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

class UiOverWorldObject : public engine::Component {
public:
    engine::Ref<engine::Object> target;
    engine::Ref<engine::Camera> camera;
    engine::Vec2 worldSize{1, 1};

    // Places the element now.
    void Place();

protected:
    void LateUpdate() override { Place(); }
};
