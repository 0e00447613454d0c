/*
 * Connects the start-up hooks, the embedded backend and the mixer before the first scene, and
 * undoes a run's state in one fixed sequence.
 */
#include "data/state/game_startup.h"

#include "data/songs/asset_bundles_helper.h"
#include "data/songs/backend_client.h"
#include "data/songs/backend_session_manager.h"
#include "data/songs/songs_database.h"
#include "data/state/data_manager.h"
#include "data/state/embedded_backend.h"
#include "engine/assets/bundle_cache.h"
#include "toolkit/base/kestrad_engine.h"
#include "toolkit/base/kestrad_engine_manager.h"
#include "toolkit/script/script_mixer.h"

void GameStartup::Install(engine::SoundMixer* mixer) {
    // Each registers once per process; the engine runs them after its first scene, in this order.
    Kestrad::KestradEngineManager::RegisterStartupHook();
    BackendSessionManager::RegisterStartupHook();
    // Passes the function, not its result: no server starts here.
    BackendClient::SetEmbeddedBackend(&EmbeddedBackend::Start);
    KestradToolbox::ScriptMixer::Set(mixer);
}

void GameStartup::Shutdown() {
    DataManager::Reset();
    SongsDatabase::UnloadAllBundlesFromMemory();
    SongsDatabase::Reset();
    AssetBundlesHelper::Reset();
    // The client lets go of its session before the server it may have been using stops.
    BackendClient::Reset();
    EmbeddedBackend::Stop();
    engine::BundleCache::Reset();
    // Drops the pointer given to Install(), which this class does not own.
    KestradToolbox::ScriptMixer::Set(nullptr);
    Kestrad::KestradEngine::SetGameVersion(Kestrad::SoftVersion::Zero);
}
