#pragma once
// What the scrolling decor measures: the box a piece covers with its children, and the main camera's
// position and view size. The scenes scroll to the right under the engine's main camera.

#include <optional>

#include "engine/core/math.h"

namespace engine {
class Object;
}

namespace scrolling {

// The box around every active sprite renderer of the piece and its descendants, starting from the piece's
// own renderer, else from its first active descendant's; an empty box at the piece's position when it
// draws nothing.
engine::Bounds BoundsWithChildren(const engine::Object& piece);

// The main camera's position; none without a main camera.
std::optional<engine::Vec3> CameraPosition();

// The main camera's view in world units: height 2 x orthographic size, width height x aspect; zero
// without a main camera.
struct CameraSize {
    float width = 0;
    float height = 0;
};
CameraSize MainCameraSize();

}  // namespace scrolling
