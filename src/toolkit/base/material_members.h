#pragma once
// The named members of engine materials, for tweens and scripts: "color" is the main colour ("_Color"),
// so a tween of "color" tints everything drawn with the material, and "color.a" fades it.
//
// Include this header wherever a material is reached by name, so that every use sees the same table.

#include "engine/render/material.h"
#include "toolkit/base/members.h"

namespace KestradToolbox {

template <>
struct ExternalMembers<engine::Material> {
    static void Declare(Members<engine::Material>& m);
};

}  // namespace KestradToolbox
