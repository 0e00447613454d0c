#pragma once
// Components tied to a camera: objects shown only while in view, objects that keep their place relative to
// a following camera, and an object pinned to a camera's lower-left corner.

#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace engine {
class Camera;
}

namespace KestradToolbox {

// Activates each object exactly while the box of its renderer, taken once at start, meets the camera's
// orthographic view (boxes that only touch count as meeting).
class ActiveWhenVisible : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;  // empty: the main camera
    std::vector<engine::Ref<engine::Object>> objects;
    std::vector<std::pair<engine::Ref<engine::Object>, engine::Bounds>> objectsBounds;  // world boxes

protected:
    void Start() override;
    void Update() override;
};

// On a camera: follows an object on the chosen axes (plus an offset) after every component's step, and
// carries the linked objects along so that they keep their place relative to the camera.
class CameraLink : public engine::Component {
public:
    static void DeclareMembers(Members<CameraLink>& m);

    engine::Ref<engine::Object> objectToFollow;
    bool followX = false, followY = false, followZ = false;
    engine::Vec3 offset{0};
    std::vector<engine::Ref<engine::Object>> linkedObjects;
    // Camera position minus the linked object's, recorded the first time each is seen.
    std::vector<std::pair<engine::Ref<engine::Object>, engine::Vec3>> startPositions;

    void SetStartPosition(engine::Object& linkedObj, engine::Vec3 startPosition);

protected:
    void Awake() override { RecordStartPositions(); }
    void Update() override { RecordStartPositions(); }
    void LateUpdate() override;

private:
    void RecordStartPositions();
    engine::Vec3* StartPositionOf(const engine::Object& linked);
};

}  // namespace KestradToolbox

// Places its object at the lower-left corner of the camera's view, 10 units in front of it, every frame.
class FollowCamera : public engine::Component {
public:
    engine::Ref<engine::Camera> cameraToFollow;

protected:
    void Update() override;
};
