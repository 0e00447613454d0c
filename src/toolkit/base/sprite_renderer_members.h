#pragma once
// The named members of sprite renderers, for tweens and scripts: "color" (so "color.a" fades a sprite),
// "flipX", "flipY" and "sortingOrder", beside the component's own ("transform", "enabled"...).
//
// Include this header wherever a sprite renderer is reached by name, so that every use sees the same table.

#include "engine/render/sprite_renderer.h"
#include "toolkit/base/members.h"

namespace KestradToolbox {

template <>
struct ExternalMembers<engine::SpriteRenderer> {
    static void Declare(Members<engine::SpriteRenderer>& m);
};

}  // namespace KestradToolbox
