/*
 * Adds a single quad over the element's local rectangle, tinted by the graphic's draw colour.
 */
#include "engine/ui/raw_image.h"

#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void RawImage::Populate(UiMesh& mesh) {
    mesh.Use(texture.Get(), MaterialForRendering());
    mesh.AddRect(GetRectTransform().LocalRect(), uvRect, DrawColor());
}

}  // namespace engine
