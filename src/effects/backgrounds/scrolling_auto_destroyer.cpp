/*
 * Removes decor pieces by comparing the camera's position each frame with edge distances and view
 * sizes taken in Start. Both components share the test for the left side; one then destroys its
 * object, the other marks its pool entry free. The piece's position is read afresh in each test,
 * so a piece that moves is still judged by where it stands now.
 */
#include "effects/backgrounds/scrolling_auto_destroyer.h"

#include <optional>

#include "effects/backgrounds/scrolling_measures.h"
#include "engine/core/engine.h"
#include "toolkit/base/pool_manager.h"

namespace {

const bool kDestroyerMembers = KestradToolbox::RegisterMembers<ScrollingAutoDestroyer>();
const bool kPoolMembers = KestradToolbox::RegisterMembers<ScrollingAutoDestroyerPool>();

// The camera has gone far enough right that the piece's right edge lies beyond the margin on its left.
bool PassedOnTheLeft(const engine::Object& piece, float rightWidth, float cameraWidth, float margin) {
    // With a camera 20 wide and a margin of 0.1, a piece at x 5 with rightWidth 3 is passed once
    // the camera reaches x 20: 20 - 0.6 x 20 = 8. Without a main camera no piece counts as passed.
    const std::optional<engine::Vec3> camera = scrolling::CameraPosition();
    return camera &&
           camera->x - (margin + 0.5f) * cameraWidth >= piece.GetTransform().Position().x + rightWidth;
}

}  // namespace

void ScrollingAutoDestroyer::DeclareMembers(KestradToolbox::Members<ScrollingAutoDestroyer>& m) {
    m.Field("checkY", &ScrollingAutoDestroyer::checkY)
        .Field("triggerMargin", &ScrollingAutoDestroyer::triggerMargin);
}

engine::Bounds ScrollingAutoDestroyer::GetBoundsWithChildren() const {
    return scrolling::BoundsWithChildren(GetObject());
}

void ScrollingAutoDestroyer::Start() {
    const engine::Bounds bounds = GetBoundsWithChildren();
    const engine::Vec3 position = GetTransform().Position();
    rightWidth = bounds.Max().x - position.x;
    upHeight = bounds.Max().y - position.y;
    // The view size is read once, so a later zoom or change of aspect does not move the
    // thresholds.
    const scrolling::CameraSize camera = scrolling::MainCameraSize();
    cameraWidth = camera.width;
    cameraHeight = camera.height;
}

void ScrollingAutoDestroyer::Update() {
    engine::Engine& engine = engine::Engine::Current();
    if (PassedOnTheLeft(GetObject(), rightWidth, cameraWidth, triggerMargin)) {
        engine.Destroy(GetObject());
        // Leaves before the vertical test, which could otherwise ask for the same object to be
        // destroyed twice.
        return;
    }
    const std::optional<engine::Vec3> camera = scrolling::CameraPosition();
    if (checkY && camera &&
        camera->y + (triggerMargin + 0.5f) * cameraHeight <= GetTransform().Position().y - upHeight)
        engine.Destroy(GetObject());
}

void ScrollingAutoDestroyerPool::DeclareMembers(KestradToolbox::Members<ScrollingAutoDestroyerPool>& m) {
    m.Field("triggerMargin", &ScrollingAutoDestroyerPool::triggerMargin)
        .Method("Free", &ScrollingAutoDestroyerPool::Free);
}

engine::Bounds ScrollingAutoDestroyerPool::GetBoundsWithChildren() const {
    return scrolling::BoundsWithChildren(GetObject());
}

void ScrollingAutoDestroyerPool::Free() {
    // A piece that has no pool entry, such as one placed by hand, is left as it is.
    if (KestradToolbox::PooledObject* entry = pooledObject.Get()) entry->SetIsFree(true);
}

void ScrollingAutoDestroyerPool::Start() {
    rightWidth = GetBoundsWithChildren().Max().x - GetTransform().Position().x;
    cameraWidth = scrolling::MainCameraSize().width;
}

void ScrollingAutoDestroyerPool::Update() {
    if (PassedOnTheLeft(GetObject(), rightWidth, cameraWidth, triggerMargin)) Free();
}
