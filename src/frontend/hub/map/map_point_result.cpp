/*
 * Chooses a badge from the save and the current mode and shows it on the sprite renderer of its
 * own object. Refresh records the situation it draws for, asks BadgeFor for a sprite name, then
 * sets the sprite and its alpha. Update compares the situation each frame and refreshes only when
 * it differs, so a change in the save alone does not redraw the badge.
 */
#include "frontend/hub/map/map_point_result.h"

#include <algorithm>
#include <stdexcept>

#include "data/saves/game_enums.h"
#include "data/songs/backend_session_manager.h"
#include "data/state/data_manager.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "frontend/hub/map/map_point.h"

namespace QUOR::Menus::ChallengeMode {

namespace {

// The state a badge depends on besides the save, which does not change while the hub is shown.
int Situation() {
    const auto& data = DataManager::Instance();
    const BackendSessionManager* session = BackendSessionManager::Instance();
    const bool weeklyReady = session && session->WeeklyFreeSongsReady;
    // Packs three values into one number for a single comparison: mode 1, path 1 and ready give 4
    // + 2 + 1 = 7. The sums stay distinct while the path's value is 0 or 1.
    return static_cast<int>(data.CurrentGameMode) * 4 + static_cast<int>(data.CurrentMapPath) * 2 +
           (weeklyReady ? 1 : 0);
}

// Indexed by the value of Grade, best first, so the order must follow the enum.
constexpr const char* kGradeBadges[] = {"map/result_medal_s", "map/result_medal_a", "map/result_medal_b",
                                        "map/result_medal_c", "map/result_medal_d", "map/result_medal_e",
                                        "map/result_medal_f"};

}  // namespace

std::string MapPointResult::BadgeFor(const MapPoint& point) {
    const auto& data = DataManager::Instance();
    const auto& save = data.Save().Current;
    if (!save || point.ChallengeCount() <= 0) return {};
    if (data.CurrentGameMode == DataManager::GameMode::Challenge) {
        const auto cleared = save->GetChallengeValidation(point.ChallengeCount());
        // Only the number of clears counts: Easy and Hard without Normal give 2, hence
        // "map/result_cleared_2".
        const int count = (cleared.Easy ? 1 : 0) + (cleared.Normal ? 1 : 0) + (cleared.Hard ? 1 : 0);
        return count == 0 ? std::string() : "map/result_cleared_" + std::to_string(count);
    }
    std::string songId;
    try {
        songId = point.SongIdToPlay();
    } catch (const std::out_of_range&) {
        return {};
    }
    if (songId.empty()) return {};
    std::optional<Grade> best;
    // A smaller value is a better grade: 3, 1 and 2 keep 1, which picks "map/result_medal_a".
    for (Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard})
        if (const auto grade = save->GetHighGrade(songId, d); grade && (!best || *grade < *best))
            best = grade;
    if (!best) return {};
    return kGradeBadges[std::clamp(static_cast<int>(*best), 0, 6)];
}

void MapPointResult::Refresh() {
    // Stored before the early return, so an object lacking a renderer or a parent point does not
    // try again every frame.
    shownFor_ = Situation();
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    auto* point = GetObject().GetComponentInParent<MapPoint>();
    if (!renderer || !point) return;
    const std::string badge = BadgeFor(*point);
    const engine::Sprite* sprite = badge.empty() ? nullptr : engine::Sprites::Get(badge);
    renderer->SetSprite(sprite);
    renderer->color.a = sprite ? 1.f : 0.f;
}

void MapPointResult::Update() {
    if (Situation() != shownFor_) Refresh();
}

}  // namespace QUOR::Menus::ChallengeMode
