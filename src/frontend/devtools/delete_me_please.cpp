/*
 * Sends the test scene into a level by itself after a short delay. Start makes sure a song is
 * chosen, and CallNextScene swaps in the renamed copy before it starts the loader.
 */
#include "frontend/devtools/delete_me_please.h"

#include <memory>

#include "data/songs/song.h"
#include "data/songs/song_pack.h"
#include "data/songs/songs_database.h"
#include "data/state/data_manager.h"
#include "gameplay/loader/level_loader.h"
#include "toolkit/tempo/tempo.h"

namespace {
const bool kMembers = KestradToolbox::RegisterMembers<DeleteMePlease>();
}

void DeleteMePlease::DeclareMembers(KestradToolbox::Members<DeleteMePlease>& m) {
    m.Method("CallNextScene", &DeleteMePlease::CallNextScene);
}

void DeleteMePlease::Start() {
    DataManager& data = DataManager::Instance();
    if (!data.SongToPlay)
        data.SongToPlay = SongsDatabase::FindSong(SongPack::IncludedInBuild().front()->Song1);
    // The method is found by its name, so this string must match the one in DeclareMembers.
    KestradToolbox::Tempo::Instance().Method(*this, "CallNextScene", Delay);
}

void DeleteMePlease::CallNextScene() {
    DataManager& data = DataManager::Instance();
    // The lookup in Start may have found no song; the scene then stays where it is.
    if (!data.SongToPlay) return;
    // The catalogue's entry keeps its id: the rename is the test's own.
    auto renamed = std::make_shared<Song>(*data.SongToPlay);
    renamed->Id = SongIdToPlay;
    data.SongToPlay = std::move(renamed);
    LevelLoader::Instance().LoadLevelWithTrianglesEffect();
}
