/*
 * Starts a random unlocked song when the side action is pressed. Update watches for the press,
 * DrawSong picks from the ids in the current save, and the choice goes into DataManager before
 * LevelLoader is called. The object destroys itself when there is too little to choose from or a
 * transition runs.
 */
#include "frontend/hub/start/quick_play_manager.h"

#include "data/songs/song.h"
#include "data/songs/songs_database.h"
#include "data/state/data_manager.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/input/input_action.h"
#include "gameplay/input/actions.h"
#include "gameplay/input/menu_actions.h"
#include "gameplay/loader/level_loader.h"
#include "toolkit/script/transition_state.h"

namespace QUOR::Menus::ChallengeMode {

namespace {
// Registered during static initialisation, so StartQuickPlay can be reached by name.
const bool kMembers = KestradToolbox::RegisterMembers<QuickPlayManager>();
}  // namespace

void QuickPlayManager::DeclareMembers(KestradToolbox::Members<QuickPlayManager>& m) {
    m.Method("StartQuickPlay", &QuickPlayManager::StartQuickPlay);
}

void QuickPlayManager::Start() {
    const auto& save = DataManager::Instance().Save().Current;
    if (!save || save->ArcadeSongsUnlocked.size() <= 1) engine::Engine::Current().Destroy(GetObject());
}

void QuickPlayManager::Update() {
    // Update may still run after Destroy was requested; a press must not count then.
    if (GetObject().IsDestroying()) return;
    if (KestradToolbox::TransitionState::InTransition()) {
        engine::Engine::Current().Destroy(GetObject());
        return;
    }
    if (Actions::Menu().SideAction.WasPressed()) StartQuickPlay();
}

std::shared_ptr<Song> QuickPlayManager::DrawSong(const std::vector<std::string>& unlockedSongIds) {
    // Drawing among the known ids (repeats kept) is the same uniform draw as drawing again until the
    // catalogue knows the id, and it ends when it knows none.
    std::vector<std::shared_ptr<Song>> known;
    // Ids A, A, B and an unknown X leave three entries, so A is drawn two times in three.
    for (const std::string& id : unlockedSongIds)
        if (auto song = SongsDatabase::FindSong(id)) known.push_back(std::move(song));
    if (known.empty()) return nullptr;
    const int index = engine::Engine::Current().random.Range(0, static_cast<int>(known.size()));
    return known[static_cast<size_t>(index)];
}

void QuickPlayManager::StartQuickPlay() {
    DataManager& data = DataManager::Instance();
    if (!data.Save().Current) return;
    // The song is drawn before anything is written, so a failed draw leaves the previous song and
    // mode untouched.
    std::shared_ptr<Song> song = DrawSong(data.Save().Current->ArcadeSongsUnlocked);
    if (!song) return;
    data.SongToPlay = std::move(song);
    data.CurrentGameMode = DataManager::GameMode::Arcade;
    LevelLoader::Instance().LoadLevelWithFadeEffect();
}

}  // namespace QUOR::Menus::ChallengeMode
