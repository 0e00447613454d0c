#pragma once
// The named members of the engine's UI images, for tweens: "color" (and so "color.a"), "tint", "enabled".
//
// Include this header wherever a UI image is reached by name, so that every use sees the same table.

#include "engine/ui/ui_image.h"
#include "toolkit/base/members.h"

namespace KestradToolbox {

template <>
struct ExternalMembers<engine::UiImage> {
    static void Declare(Members<engine::UiImage>& m);
};

}  // namespace KestradToolbox
