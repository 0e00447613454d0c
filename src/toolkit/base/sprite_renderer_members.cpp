/*
 * Binds text names to sprite renderer fields through member pointers; tweens and scripts look
 * these strings up, so renaming one breaks them.
 */
#include "toolkit/base/sprite_renderer_members.h"

namespace KestradToolbox {

void ExternalMembers<engine::SpriteRenderer>::Declare(Members<engine::SpriteRenderer>& m) {
    using T = engine::SpriteRenderer;
    m.Name("engine::SpriteRenderer")
        .Field("color", &T::color)
        .Field("flipX", &T::flipX)
        .Field("flipY", &T::flipY)
        .Field("sortingOrder", &T::sortingOrder);
}

}  // namespace KestradToolbox
