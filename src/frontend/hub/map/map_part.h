#pragma once
// A region of the hub map: the points of one world (a song pack) on the Classic path, or the week's points
// on the WeeklyFreeSongs path. When created it takes the points below it, sorted by world x.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace QUOR::Menus::ChallengeMode {

class MapPoint;

class MapPart : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<MapPart>& m);

    std::string regionId;  // scene setting: the text key of the region's name

    const std::vector<engine::Ref<MapPoint>>& Points() const { return points; }
    void SetPoints(std::vector<engine::Ref<MapPoint>> sorted) { points = std::move(sorted); }
    // The main text table's text for regionId.
    std::string RegionName() const;

    // The active points on the object and its descendants, by world x (a stable sort: equal x keep the
    // hierarchy's order).
    static std::vector<engine::Ref<MapPoint>> CollectPoints(engine::Object& root);

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<MapPoint>> points;
};

}  // namespace QUOR::Menus::ChallengeMode
