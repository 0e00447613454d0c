/*
 * Gives a tile its length, measured from its floor mesh as it wakes, and destroys the tile once
 * the object in team is far enough past its end. The search for the floor goes depth first and
 * skips branches that are switched off.
 */
#include "challenge/world/map_part.h"

#include <stdexcept>

#include "data/state/data_manager.h"
#include "engine/core/engine.h"
#include "engine/render/mesh_renderer.h"

namespace QUOR::Levels::RpgIsoFight {

namespace {

// Objects switched off within the tile are passed over; the tile itself may be waking up, its children
// not yet marked active.
const engine::MeshRenderer* FirstFloorRenderer(const engine::Object& object, int floorLayer) {
    if (!object.ActiveSelf()) return nullptr;
    if (object.layer == floorLayer)
        if (auto* renderer = object.GetComponent<engine::MeshRenderer>()) return renderer;
    for (auto* child : object.GetTransform().Children())
        if (auto* renderer = FirstFloorRenderer(child->GetObject(), floorLayer)) return renderer;
    return nullptr;
}

}  // namespace

void MapPart::DeclareMembers(KestradToolbox::Members<MapPart>& m) {
    m.Property("Length", &MapPart::Length, &MapPart::SetLength);
}

float MapPart::MeasureLength() const {
    const int floorLayer = engine::Layers::NameToLayer("Floor");
    const engine::MeshRenderer* floor =
        floorLayer >= 0 ? FirstFloorRenderer(GetObject(), floorLayer) : nullptr;
    if (!floor)
        throw std::runtime_error(
            "The map part " + GetObject().name +
            " has no active mesh renderer on the layer Floor to measure its length from.");
    // Extents are half sizes: a floor spanning x 0 to 4 has extents.x 2 and gives length 4.
    return 2 * floor->GetBounds().extents.x;
}

void MapPart::Awake() {
    length_ = MeasureLength();
}

void MapPart::Update() {
    engine::Object* hero = team.Get();
    if (!hero || hero->IsDestroying()) return;
    const float keep = DataManager::IsMobileVersion ? kKeepBehindMobile : kKeepBehindDesktop;
    // A tile at x 10 with length 4 ends at 14, so it goes once the team is past 16 on desktop or
    // 16.5 on mobile.
    if (hero->GetTransform().Position().x > GetTransform().Position().x + length_ + keep)
        engine::Engine::Current().Destroy(GetObject());
}

}  // namespace QUOR::Levels::RpgIsoFight
