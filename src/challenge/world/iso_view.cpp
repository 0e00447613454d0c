/*
 * Holds the geometry that ties world units to the drawn map, and sets up the sorting layers. The
 * camera axes all derive from one rotation, so changing the pitch or yaw moves them together, but
 * ArtPixels and kSpriteScale have the current angles built in and would need changing by hand.
 */
#include "challenge/world/iso_view.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/sorting_layers.h"

namespace QUOR::Levels::RpgIsoFight {

engine::Quat IsoView::CameraRotation() {
    return engine::Transform::FromEuler({kPitch, kYaw, 0});
}
engine::Vec3 IsoView::CameraRight() {
    return CameraRotation() * engine::Vec3(1, 0, 0);
}
engine::Vec3 IsoView::CameraUp() {
    return CameraRotation() * engine::Vec3(0, 1, 0);
}
engine::Vec3 IsoView::CameraForward() {
    return CameraRotation() * engine::Vec3(0, 0, 1);
}

// A 4-unit tile along x moves 192 pixels right and 96 up; along z it moves 192 left and 96 up.
engine::Vec2 IsoView::ArtPixels(engine::Vec3 world) {
    return {kArtPixelsPerUnit * (world.x - world.z),
            kArtPixelsPerUnit / 2 * (world.x + world.z) + kArtPixelsPerUnit * world.y};
}

float IsoView::HeightForArtPixels(float artPixels) {
    // The camera's view plane holds 48·√2 art pixels a unit, and a unit of height shows as cos(pitch) of one.
    const float viewPixelsPerUnit = kArtPixelsPerUnit / kSpriteScale;
    // With 67.88 view pixels a unit and cos 30° = 0.866, 48 art pixels need a height of about
    // 0.816.
    return artPixels / (viewPixelsPerUnit * std::cos(kPitch * engine::kDeg2Rad));
}

int IsoView::EnsureLayers() {
    std::vector<std::string> names = engine::SortingLayers::Names();
    auto has = [&](const char* name) { return std::find(names.begin(), names.end(), name) != names.end(); };
    auto defaultAt = [&] { return std::find(names.begin(), names.end(), "Default"); };
    bool changed = false;
    if (!has("Default")) {
        names.push_back("Default");
        changed = true;
    }
    // Each missing layer goes directly before "Default", which is searched for again because
    // inserting invalidates iterators. Starting from only "Default", this gives Backdrop, Map
    // Floor, Map Back, Default.
    for (const char* below : {kBackdropLayer, kFloorLayer, kBackLayer})
        if (!has(below)) {
            names.insert(defaultAt(), below);
            changed = true;
        }
    // Above the characters, in this order, before whatever already came after them (transitions).
    auto after = defaultAt() + 1;
    for (const char* above : {kFrontLayer, kCanonsLayer})
        if (!has(above)) {
            after = names.insert(after, above) + 1;
            changed = true;
        } else {
            after = std::find(names.begin(), names.end(), above) + 1;
        }
    if (changed) engine::SortingLayers::Define(names);

    return engine::Layers::NameToLayerOrDefine(kFloorObjectLayer);
}

}  // namespace QUOR::Levels::RpgIsoFight
