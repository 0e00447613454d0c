/*
 * Switches objects on and off by camera view, carries linked objects along with a camera, and pins
 * an object to a view corner. ActiveWhenVisible measures its boxes once in Start and only tests
 * them afterwards. CameraLink records offsets in Awake and Update, then applies them in LateUpdate
 * after moving itself.
 */
#include "toolkit/base/camera_components.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "toolkit/base/extensions.h"

namespace KestradToolbox {

namespace {
// Two boxes meet only when their ranges overlap on all three axes; a gap on one is enough to part
// them.
bool Meet(const engine::Bounds& a, const engine::Bounds& b) {
    const engine::Vec3 aMin = a.Min(), aMax = a.Max(), bMin = b.Min(), bMax = b.Max();
    return aMin.x <= bMax.x && aMax.x >= bMin.x && aMin.y <= bMax.y && aMax.y >= bMin.y && aMin.z <= bMax.z &&
           aMax.z >= bMin.z;
}
}  // namespace

void ActiveWhenVisible::Start() {
    objectsBounds.clear();
    for (const auto& ref : objects) {
        engine::Object* object = ref.Get();
        if (!object) continue;
        auto* renderer = object->GetComponent<engine::Renderer>();
        if (!renderer) {
            engine::Log::Error("ActiveWhenVisible: '{}' has no renderer to measure", object->name);
            continue;
        }
        // The box isn't measured again, so an object that moves later is still judged by where it
        // stood at start.
        objectsBounds.emplace_back(ref, renderer->GetBounds());
    }
}

void ActiveWhenVisible::Update() {
    engine::Camera* view = camera ? camera.Get() : engine::Camera::Main();
    if (!view) return;
    const engine::Bounds box = CameraExtensions::GetOrthographicBounds(*view);
    for (auto& [ref, bounds] : objectsBounds)
        if (engine::Object* object = ref.Get()) object->SetActive(Meet(bounds, box));
}

void CameraLink::DeclareMembers(Members<CameraLink>& m) {
    m.Field("offset", &CameraLink::offset)
        .Field("followX", &CameraLink::followX)
        .Field("followY", &CameraLink::followY)
        .Field("followZ", &CameraLink::followZ);
}

// The pointer leads into the startPositions vector, so it must not be kept across an insertion
// there.
engine::Vec3* CameraLink::StartPositionOf(const engine::Object& linked) {
    for (auto& [ref, position] : startPositions)
        if (ref.Get() == &linked) return &position;
    return nullptr;
}

void CameraLink::SetStartPosition(engine::Object& linkedObj, engine::Vec3 startPosition) {
    if (engine::Vec3* recorded = StartPositionOf(linkedObj))
        *recorded = startPosition;
    else
        startPositions.emplace_back(&linkedObj, startPosition);
}

// Objects that already have an entry are skipped, so an offset given through SetStartPosition is
// kept and objects linked later are picked up on the next update.
void CameraLink::RecordStartPositions() {
    const engine::Vec3 camera = GetTransform().Position();
    for (const auto& ref : linkedObjects)
        if (engine::Object* linked = ref.Get(); linked && !StartPositionOf(*linked))
            startPositions.emplace_back(ref, camera - linked->GetTransform().Position());
}

void CameraLink::LateUpdate() {
    engine::Vec3 position = GetTransform().Position();
    if (engine::Object* followed = objectToFollow.Get()) {
        const engine::Vec3 target = followed->GetTransform().Position() + offset;
        if (followX) position.x = target.x;
        if (followY) position.y = target.y;
        if (followZ) position.z = target.z;
    }
    GetTransform().SetPosition(position);
    // With the camera at x 10 and an object at x 4 the recorded offset is 6; when the camera
    // reaches 15 the object goes to 15 - 6 = 9.
    for (const auto& ref : linkedObjects)
        if (engine::Object* linked = ref.Get())
            if (const engine::Vec3* recorded = StartPositionOf(*linked))
                linked->GetTransform().SetPosition(position - *recorded);
}

}  // namespace KestradToolbox

void FollowCamera::Update() {
    if (engine::Camera* camera = cameraToFollow.Get())
        GetTransform().SetPosition(camera->ViewportToWorldPoint({0, 0, 10}));
}
