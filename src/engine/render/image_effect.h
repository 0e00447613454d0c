#pragma once
// Full-screen image effects on a camera, and the blits they draw with.
//
// Every enabled ImageEffect on a camera's object forms that camera's chain, in component order, taken anew
// each frame. The camera then draws into an internal target; each effect draws its source into the next
// target, the pipeline ping-ponging between two reused targets of the viewport's size, and the last effect
// writes the camera's real target (its destination is nullptr).

#include <string>

#include "engine/core/component.h"

namespace engine {

class Material;
class RenderTexture;
class Texture;

class ImageEffect : public Component {
public:
    // destination nullptr: the camera's own target (a render texture or the screen), at its viewport.
    virtual void OnRenderImage(RenderTexture& source, RenderTexture* destination) = 0;
};

struct SystemInfo {
    // Whether full-screen image effects can run (tests switch it off to see effects step aside).
    static inline bool supportsImageEffects = true;
};

class Graphics {
public:
    // Draws source over the whole destination through the material: every pass in turn (pass -1) or only
    // that pass. No material: a plain copy. destination nullptr: the camera target of the chain being run,
    // or the screen outside a chain. Depth is neither tested nor written.
    static void Blit(const Texture& source, RenderTexture* destination, const Material* material = nullptr,
                     int pass = -1);
};

}  // namespace engine
