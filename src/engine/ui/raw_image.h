#pragma once
// A texture drawn in a rectangle as it stands (a render texture a camera draws into, a downloaded picture).

#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    Ref<Texture> texture;     // none: a flat rectangle of the colour
    Rect uvRect{0, 0, 1, 1};  // the part of the texture shown, texture coordinates from its bottom-left

    void Populate(UiMesh& mesh) override;
};

}  // namespace engine
