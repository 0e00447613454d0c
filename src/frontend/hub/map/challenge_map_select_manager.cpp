/*
 * Runs the selection on a map with two paths, using one index, selectedMapPoint, that is read
 * against whichever path DataManager::CurrentMapPath names at that moment. Awake derives the index
 * from the saved state; Start then collects and numbers the points, clamps the index and selects
 * its point. After that, Next, Previous and GoToChallengeImmediate unselect the old point, move
 * the index and select the new one. The point lists are empty until Start fills them, so before it
 * the steps do nothing and a lookup by index throws.
 */
#include "frontend/hub/map/challenge_map_select_manager.h"

#include <algorithm>
#include <stdexcept>

#include "data/songs/backend_session_manager.h"
#include "data/songs/song.h"
#include "data/state/data_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "frontend/hub/map/map_part.h"
#include "frontend/hub/map/map_point.h"
#include "toolkit/base/components_helper.h"

namespace QUOR::Menus::ChallengeMode {

namespace {

// Exists for the call in its initialiser, which registers the members during static
// initialisation, without any other code having to ask for it.
const bool kMembers = KestradToolbox::RegisterMembers<ChallengeMapSelectManager>();

// The switches over MapPath have no default, so a value matching no case drops out of them and
// ends here. Being noreturn, it lets functions that return a reference end without a return
// statement.
[[noreturn]] void UnknownPath(const char* operation) {
    throw std::logic_error(std::string("ChallengeMapSelectManager.") + operation +
                           ": not implemented for this map path.");
}

// The regions below a path object, by world x (stable).
std::vector<engine::Ref<MapPart>> CollectParts(engine::Object* path) {
    std::vector<engine::Ref<MapPart>> parts;
    if (!path) return parts;
    for (MapPart* part : path->GetComponentsInChildren<MapPart>()) parts.emplace_back(part);
    // This order decides the challenge numbers, so moving a region in x past another renumbers the
    // points of both. Regions at the same x keep the order in which the search found them.
    std::stable_sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) {
        return a->GetTransform().Position().x < b->GetTransform().Position().x;
    });
    return parts;
}

// The regions' points one after the other, numbered 1 to N.
std::vector<engine::Ref<MapPoint>> NumberPoints(const std::vector<engine::Ref<MapPart>>& parts) {
    std::vector<engine::Ref<MapPoint>> points;
    for (const auto& part : parts)
        for (const auto& point : part->Points()) points.push_back(point);
    // Index i carries number i + 1: with five points in each region, the first holds 1 to 5 and
    // the second 6 to 10. Awake relies on this when it turns a challenge number back into an
    // index.
    for (size_t i = 0; i < points.size(); ++i) points[i]->SetChallengeCount(static_cast<int>(i) + 1);
    return points;
}

}  // namespace

void ChallengeMapSelectManager::DeclareMembers(KestradToolbox::Members<ChallengeMapSelectManager>& m) {
    // Tempo and the marker call methods by these strings, so a renamed validation step must change
    // here and where challenge_map_validation.cpp passes its name.
    m.Name("QUOR::Menus::ChallengeMode::ChallengeMapSelectManager")
        .Field("selectedMapPoint", &ChallengeMapSelectManager::selectedMapPoint)
        .Field("classicPath", &ChallengeMapSelectManager::classicPath)
        .Child("ClassicPath")
        .Field("weeklyFreeSongsPath", &ChallengeMapSelectManager::weeklyFreeSongsPath)
        .Child("WeeklyFreeSongsPath")
        .Method("Next", &ChallengeMapSelectManager::Next)
        .Method("Previous", &ChallengeMapSelectManager::Previous)
        .Method("GoToChallengeImmediate", &ChallengeMapSelectManager::GoToChallengeImmediate)
        .Method("ValidateChallenge", &ChallengeMapSelectManager::ValidateChallenge)
        .Method("ValidatePointAnimationStart", &ChallengeMapSelectManager::ValidatePointAnimationStart)
        .Method("ValidatePointAnimationStart2", &ChallengeMapSelectManager::ValidatePointAnimationStart2)
        .Method("ValidatePointAnimationStart3", &ChallengeMapSelectManager::ValidatePointAnimationStart3);
}

ChallengeMapSelectManager* ChallengeMapSelectManager::Instance() {
    static engine::Ref<ChallengeMapSelectManager> instance;
    // A map that is being destroyed is not handed out; the search runs again and may find its
    // successor. A failed search is not remembered either, so each call without a map searches
    // anew.
    if (auto* cached = instance.Get(); cached && !cached->GetObject().IsDestroying()) return cached;
    if (!engine::Engine::Exists()) return nullptr;
    instance = engine::Engine::Current().FindObjectOfType<ChallengeMapSelectManager>();
    return instance.Get();
}

void ChallengeMapSelectManager::Awake() {
    // Comes first because Start collects the regions from the path objects wired here.
    Wire(*this);
    auto& data = DataManager::Instance();
    // Arcade and Challenge are kept as they are; any other mode becomes Arcade.
    if (data.CurrentGameMode != DataManager::GameMode::Arcade &&
        data.CurrentGameMode != DataManager::GameMode::Challenge)
        data.CurrentGameMode = DataManager::GameMode::Arcade;
    data.MenuToUse = DataManager::Menu::Challenge;

    switch (data.CurrentMapPath) {
        case MapPath::Classic:
            // Challenge numbers start at 1 and 0 means none: 12 gives index 11, while 0 stays at
            // the first point instead of becoming -1.
            selectedMapPoint = data.CurrentChallenge != 0 ? data.CurrentChallenge - 1 : 0;
            return;
        case MapPath::WeeklyFreeSongs: {
            selectedMapPoint = 0;
            const BackendSessionManager* session = BackendSessionManager::Instance();
            // Without a song or a session there is nothing to match, and the first point stays
            // selected. The same holds when the song is not among the week's.
            if (!data.SongToPlay || !session) return;
            const auto songs = session->WeeklyFreeSongs();
            for (size_t i = 0; i < songs.size(); ++i)
                if (songs[i] && *songs[i] == data.SongToPlay->Id) {
                    selectedMapPoint = static_cast<int>(i);
                    return;
                }
            return;
        }
    }
    UnknownPath("Awake");
}

void ChallengeMapSelectManager::Start() {
    engine::Log::Info("Challenges unlocked : {}", DataManager::Instance().ChallengesDoneCount());
    classicMapParts = CollectParts(classicPath.Get());
    weeklyFreeSongsMapParts = CollectParts(weeklyFreeSongsPath.Get());
    classicMapPoints = NumberPoints(classicMapParts);
    weeklyFreeSongsMapPoints = NumberPoints(weeklyFreeSongsMapParts);

    const auto& points = CurrentPathMapPoints();
    // Must precede the clamp, whose upper bound would be -1 for an empty path, below its lower
    // bound of 0.
    if (points.empty()) return;
    // Awake sets the index before the points are known. A challenge number of 60 on a path of 55
    // points gives 59, which becomes 54 here.
    selectedMapPoint = std::clamp(selectedMapPoint, 0, static_cast<int>(points.size()) - 1);
    points[static_cast<size_t>(selectedMapPoint)]->Select(true);
}

const std::vector<engine::Ref<MapPart>>& ChallengeMapSelectManager::CurrentPathMapParts() const {
    switch (DataManager::Instance().CurrentMapPath) {
        case MapPath::Classic:
            return classicMapParts;
        case MapPath::WeeklyFreeSongs:
            return weeklyFreeSongsMapParts;
    }
    UnknownPath("CurrentPathMapParts");
}

// The path is read at the time of the call, so a reference kept across a change of path still
// names the old path's list.
const std::vector<engine::Ref<MapPoint>>& ChallengeMapSelectManager::CurrentPathMapPoints() const {
    switch (DataManager::Instance().CurrentMapPath) {
        case MapPath::Classic:
            return classicMapPoints;
        case MapPath::WeeklyFreeSongs:
            return weeklyFreeSongsMapPoints;
    }
    UnknownPath("CurrentPathMapPoints");
}

MapPoint& ChallengeMapSelectManager::SelectedMapPoint() const {
    if (selectedMapPoint < 0 || static_cast<size_t>(selectedMapPoint) >= classicMapPoints.size())
        throw std::out_of_range("The map has no point at index " + std::to_string(selectedMapPoint) + ".");
    return *classicMapPoints[static_cast<size_t>(selectedMapPoint)];
}

// Looks in the current path's points, unlike SelectedMapPoint, which looks in the Classic ones.
MapPoint& ChallengeMapSelectManager::CurrentPathPoint(int index) const {
    const auto& points = CurrentPathMapPoints();
    if (index < 0 || static_cast<size_t>(index) >= points.size())
        throw std::out_of_range("The path has no point at index " + std::to_string(index) + ".");
    return *points[static_cast<size_t>(index)];
}

void ChallengeMapSelectManager::GoToChallengeImmediate(int index) {
    const auto& points = CurrentPathMapPoints();
    // After a change of path the index may lie beyond the new path: 40 from Classic is no index
    // among five weekly points, so nothing is unselected here.
    if (selectedMapPoint >= 0 && static_cast<size_t>(selectedMapPoint) < points.size())
        points[static_cast<size_t>(selectedMapPoint)]->Unselect();
    // The index is kept across a change of path, so the point it selected on the other path would stay
    // yellow: every other point is white once the jump is made.
    MapPoint& target = CurrentPathPoint(index);
    for (const auto* path : {&classicMapPoints, &weeklyFreeSongsMapPoints})
        for (const auto& point : *path)
            if (point.Get() != &target) point->Unselect();
    // Set before Select, so that whatever reads the controller during that call already sees the
    // new index.
    selectedMapPoint = index;
    target.Select(true);
}

void ChallengeMapSelectManager::Next() {
    const auto& points = CurrentPathMapPoints();
    const auto next = static_cast<size_t>(selectedMapPoint) + 1;
    // The negative test covers the cast above, whose result is not used for such an index. On a
    // path of 55 points index 54 gives 55 and stays put, and a locked next point stops the step as
    // well.
    if (selectedMapPoint < 0 || next >= points.size() || !points[next]->Unlocked()) return;
    points[static_cast<size_t>(selectedMapPoint)]->Unselect();
    ++selectedMapPoint;
    points[next]->Select(false);
}

// Does not ask whether the point is unlocked, as Next does; index 0 stays where it is.
void ChallengeMapSelectManager::Previous() {
    const auto& points = CurrentPathMapPoints();
    if (selectedMapPoint <= 0 || static_cast<size_t>(selectedMapPoint) > points.size()) return;
    points[static_cast<size_t>(selectedMapPoint)]->Unselect();
    --selectedMapPoint;
    points[static_cast<size_t>(selectedMapPoint)]->Select(false);
}

}  // namespace QUOR::Menus::ChallengeMode
