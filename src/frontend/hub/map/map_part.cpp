/*
 * Gathers a region's points when the component awakes, in one list ordered by world x, and finds
 * the region's name by using regionId as a key into the main text table.
 */
#include "frontend/hub/map/map_part.h"

#include <algorithm>

#include "frontend/hub/map/map_point.h"
#include "toolkit/text/glob_manager.h"

namespace QUOR::Menus::ChallengeMode {

namespace {
const bool kMembers = KestradToolbox::RegisterMembers<MapPart>();
}

void MapPart::DeclareMembers(KestradToolbox::Members<MapPart>& m) {
    m.Name("QUOR::Menus::ChallengeMode::MapPart").Field("regionId", &MapPart::regionId);
}

std::vector<engine::Ref<MapPoint>> MapPart::CollectPoints(engine::Object& root) {
    std::vector<engine::Ref<MapPoint>> found;
    for (MapPoint* point : root.GetComponentsInChildren<MapPoint>()) found.emplace_back(point);
    // World positions are compared, so nesting below the root has no effect on the order. A point
    // moved later keeps its place until the points are collected again.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a->GetTransform().Position().x < b->GetTransform().Position().x;
    });
    return found;
}

void MapPart::Awake() {
    points = CollectPoints(GetObject());
}

std::string MapPart::RegionName() const {
    return KestradToolbox::Text::GlobManager::Main()[regionId];
}

}  // namespace QUOR::Menus::ChallengeMode
