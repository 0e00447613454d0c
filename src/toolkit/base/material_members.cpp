/*
 * Fills the name table for materials: "color" goes through the getter and setter, "name" straight
 * to the data member.
 */
#include "toolkit/base/material_members.h"

namespace KestradToolbox {

void ExternalMembers<engine::Material>::Declare(Members<engine::Material>& m) {
    using T = engine::Material;
    m.Name("engine::Material")
        .Property(
            "color", [](T& material) { return material.GetColor(); },
            [](T& material, engine::Color color) { material.SetColor(color); })
        .Field("name", &T::name);
}

}  // namespace KestradToolbox
