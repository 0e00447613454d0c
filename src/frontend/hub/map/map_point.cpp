/*
 * Turns a point's number into a level, a name and a song, and draws the point's state. The name,
 * the level variation and the song all derive from challengeCount, so SetChallengeCount must come
 * before Validate. The map path held by DataManager decides which song list the number is looked
 * up in. Select and Unselect write only the red, green and blue of the sprite, while Update writes
 * its alpha from the unlocked flag.
 */
#include "frontend/hub/map/map_point.h"

#include <stdexcept>

#include "data/songs/backend_session_manager.h"
#include "data/songs/songs_database.h"
#include "data/state/data_manager.h"
#include "engine/render/sprite_renderer.h"
#include "frontend/hub/map/zadd_selecter.h"
#include "gameplay/loader/level_loader.h"
#include "toolkit/text/glob_manager.h"

namespace QUOR::Menus::ChallengeMode {

namespace {
const bool kMembers = KestradToolbox::RegisterMembers<MapPoint>();
using RpgIsoLevelManager = QUOR::Levels::RpgIsoFight::RpgIsoLevelManager;
}  // namespace

void MapPoint::DeclareMembers(KestradToolbox::Members<MapPoint>& m) {
    m.Name("QUOR::Menus::ChallengeMode::MapPoint")
        .Property("ChallengeCount", &MapPoint::ChallengeCount, &MapPoint::SetChallengeCount)
        .Property("Unlocked", &MapPoint::Unlocked, &MapPoint::SetUnlocked)
        .Method("Select", &MapPoint::Select)
        .Method("Unselect", &MapPoint::Unselect)
        .Method("Validate", &MapPoint::Validate);
}

void MapPoint::Awake() {
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

// Numbering also unlocks, so a point that is to be numbered but closed needs SetUnlocked(false)
// after this call.
void MapPoint::SetChallengeCount(int count) {
    challengeCount = count;
    unlocked = true;
}

std::string MapPoint::ChallengeName() const {
    return KestradToolbox::Text::GlobManager::Main()["challenge" + std::to_string(challengeCount)];
}

const std::vector<const engine::Sprite*>& MapPoint::EffectIcons() const {
    return DataManager::IsMobileVersion && !mobileEffectIcons.empty() ? mobileEffectIcons : effectIcons;
}

MapPoint::LevelVariation MapPoint::GetLevelVariation() const {
    return RpgIsoLevelManager::ChallengeVariation(challengeCount);
}

std::string MapPoint::SongIdToPlay() const {
    switch (DataManager::Instance().CurrentMapPath) {
        case MapPath::Classic: {
            const auto variation = GetLevelVariation();
            // Searched by variation, not by position; if a variation had two entries, the first
            // would win.
            for (const auto& [entry, songId] : RpgIsoLevelManager::ChallengeSongs())
                if (entry == variation) return songId;
            throw std::out_of_range("The challenge song table has no entry for the level variation " +
                                    std::to_string(static_cast<int>(variation)) + ".");
        }
        case MapPath::WeeklyFreeSongs: {
            const BackendSessionManager* session = BackendSessionManager::Instance();
            // Without a session the id is empty, which callers can tell apart from the exception
            // thrown for a number past the list.
            if (!session) return {};
            const auto songs = session->WeeklyFreeSongs();
            // Point 1 reads index 0. With five songs, point 5 reads index 4 and point 6 throws; an
            // unnumbered point (0) is rejected by the test on challengeCount, before its wrapped
            // index could be used.
            const auto index = static_cast<size_t>(challengeCount - 1);
            if (challengeCount < 1 || index >= songs.size())
                throw std::out_of_range("The week has no song " + std::to_string(challengeCount) + ".");
            return songs[index].value_or(std::string());
        }
    }
    throw std::logic_error("MapPoint::SongIdToPlay: not implemented for this map path.");
}

void MapPoint::Tint(engine::Color rgb) {
    if (auto* renderer = spriteRenderer.Get()) renderer->color = {rgb.r, rgb.g, rgb.b, renderer->color.a};
}

void MapPoint::Select(bool immediate) {
    Tint(SelectedTint);
    if (auto* marker = ZaddSelecter::Instance()) marker->GoToPoint(*this, immediate, false);
}

void MapPoint::Unselect() {
    Tint(UnselectedTint);
}

void MapPoint::Validate() {
    auto& data = DataManager::Instance();
    // The level's inputs are written before the load starts. If SongIdToPlay throws, the number
    // and the variation are already written but no level is loaded.
    data.CurrentChallenge = challengeCount;
    RpgIsoLevelManager::SetCurrentLevelVariation(GetLevelVariation());
    data.SongToPlay = SongsDatabase::FindSong(SongIdToPlay());
    LevelLoader::Instance().LoadLevelChallenge();
}

void MapPoint::Update() {
    // Written every frame, so a change of the unlocked flag shows at the next update without any
    // call to redraw.
    if (auto* renderer = spriteRenderer.Get()) renderer->color.a = unlocked ? 1.f : 0.f;
}

}  // namespace QUOR::Menus::ChallengeMode
