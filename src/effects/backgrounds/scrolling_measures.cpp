/*
 * Measures sprite boxes and the main camera's view for the scrolling decor, looking both up anew
 * on each call and keeping no state.
 */
#include "effects/backgrounds/scrolling_measures.h"

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace scrolling {

engine::Bounds BoundsWithChildren(const engine::Object& piece) {
    std::optional<engine::Bounds> box;
    // The piece's own renderer is taken without the active test that the loop applies to the
    // renderers it finds.
    if (const auto* own = piece.GetComponent<engine::SpriteRenderer>()) box = own->GetBounds();
    for (const engine::SpriteRenderer* renderer : piece.GetComponentsInChildren<engine::SpriteRenderer>()) {
        if (!renderer->IsActiveAndEnabled()) continue;
        if (box)
            box->Encapsulate(renderer->GetBounds());
        else
            box = renderer->GetBounds();
    }
    // The zero-size box keeps edge distances at 0 for a piece without sprites.
    return box.value_or(engine::Bounds{piece.GetTransform().Position(), engine::Vec3(0)});
}

std::optional<engine::Vec3> CameraPosition() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return std::nullopt;
    return camera->GetTransform().Position();
}

CameraSize MainCameraSize() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return {};
    // The orthographic size is half the view's height: size 5 with aspect 1.6 gives a view 16 wide
    // and 10 high.
    const float height = 2 * camera->orthographicSize;
    return {height * camera->Aspect(), height};
}

}  // namespace scrolling
