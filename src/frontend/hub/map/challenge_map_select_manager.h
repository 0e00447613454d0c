#pragma once
// The hub map's controller: the regions and points of its two paths, the numbering, and the selection.
//
// Children: "ClassicPath" (the 55 challenges, regions in map order) and "WeeklyFreeSongsPath" (the five
// songs of the week), each holding MapPart regions that hold MapPoint points. When it starts it numbers the
// points 1 to N along each path (regions by world x, then a region's points by world x) and selects the
// point to show: back from a level, the one just played (Classic: DataManager::CurrentChallenge; weekly:
// the position of DataManager::SongToPlay among the week's songs), else the first.
//
// The map reads no input: the overlay calls Next, Previous and GoToChallengeImmediate, and validates
// SelectedMapPoint(). The current path is DataManager::CurrentMapPath; a selection index is kept across a
// change of path and clamped only when the controller starts.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace engine {
class Object;
}

namespace QUOR::Menus::ChallengeMode {

class MapPart;
class MapPoint;

class ChallengeMapSelectManager : public engine::Component {
public:
    static constexpr int MaxClassicPoints = 55;
    static constexpr int MaxWeeklyPoints = 5;

    static void DeclareMembers(KestradToolbox::Members<ChallengeMapSelectManager>& m);

    // The scene's map, found on first use and cached; nullptr when the scene has none.
    static ChallengeMapSelectManager* Instance();

    std::vector<engine::Ref<MapPart>> classicMapParts;    // by world x
    std::vector<engine::Ref<MapPoint>> classicMapPoints;  // in number order
    std::vector<engine::Ref<MapPart>> weeklyFreeSongsMapParts;
    std::vector<engine::Ref<MapPoint>> weeklyFreeSongsMapPoints;
    int selectedMapPoint = 0;                         // 0-based, in the current path's points
    engine::Ref<engine::Object> classicPath;          // "ClassicPath"
    engine::Ref<engine::Object> weeklyFreeSongsPath;  // "WeeklyFreeSongsPath"

    const std::vector<engine::Ref<MapPart>>& MapParts() const { return classicMapParts; }
    const std::vector<engine::Ref<MapPoint>>& MapPoints() const { return classicMapPoints; }
    // Of DataManager::CurrentMapPath; std::logic_error for any other path value.
    const std::vector<engine::Ref<MapPart>>& CurrentPathMapParts() const;
    const std::vector<engine::Ref<MapPoint>>& CurrentPathMapPoints() const;
    int ChallengeIndex() const { return selectedMapPoint; }
    // The Classic point at the selected index, whatever the path: on the weekly path the Classic point
    // with the selected weekly point's number, whose SongIdToPlay still follows the current path (so it
    // gives the weekly song). std::out_of_range when there is no such point.
    MapPoint& SelectedMapPoint() const;

    // Unselects the point selected on the current path (when the index lies in it) and selects the
    // point at `index` with the marker standing on it at once.
    void GoToChallengeImmediate(int index);
    // One point along the current path, the marker walking; nothing at the ends.
    void Next();
    void Previous();

    // The desktop variant's validation (challenge_map_validation.cpp): the marker walks to the selected point
    // and turns up, the map darkens, an enemy chicken fades in and attacks, the challenge's effect icons pop
    // in, then the level loads. The three steps are called by name through Tempo.
    void ValidateChallenge();
    void ValidatePointAnimationStart();
    void ValidatePointAnimationStart2();
    void ValidatePointAnimationStart3();

protected:
    void Awake() override;
    void Start() override;
    // Before the overlay, so that the selection is made when it first refreshes.
    int ExecutionOrder() const override { return -100; }

private:
    MapPoint& CurrentPathPoint(int index) const;
};

}  // namespace QUOR::Menus::ChallengeMode
