#include "frontend/hub/start/ui_image_members.h"

namespace KestradToolbox {

void ExternalMembers<engine::UiImage>::Declare(Members<engine::UiImage>& m) {
    using T = engine::UiImage;
    m.Name("engine::UiImage")
        .Property(
            "color", [](T& image) { return image.color; },
            [](T& image, engine::Color color) { image.color = color; })
        .Property(
            "tint", [](T& image) { return image.tint; },
            [](T& image, engine::Color color) { image.tint = color; });
}

}  // namespace KestradToolbox
