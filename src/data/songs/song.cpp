/*
 * Brings a song's bundle into memory with a coroutine that tries its sources in turn: the local
 * file, the versioned cache, then a download whose address the backend gives after a login. The
 * outcome is left in Bundle or DownloadError for the caller to read once the routine ends. While
 * it runs, loading_ keeps a second load waiting, and cancelled_ and request_ let CancelDownload
 * reach it. Cancelling only sets the flag and aborts the request; the routine itself then records
 * the error and finishes.
 */
#include "data/songs/song.h"

#include <algorithm>

#include "data/songs/asset_bundles_helper.h"
#include "data/songs/backend_client.h"
#include "data/songs/backend_session_manager.h"
#include "data/songs/song_pack.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/bundle_cache.h"
#include "engine/assets/platform.h"
#include "engine/core/log.h"
#include "engine/net/bundle_download.h"

namespace {

// The same text as an aborted web request's.
const std::string kCancelledText = "Request aborted";

// Shared by the routine and the backend callbacks, so an answer that arrives after the routine was
// dropped still has somewhere to be written.
struct AddressAnswer {
    bool done = false;
    std::optional<std::string> url;
    std::string report;  // why there is none
};

}  // namespace

std::string Song::BundleUrl() const {
    return AssetBundlesHelper::CurrentPlatform() + "/" + BundleName();
}

std::filesystem::path Song::BundleLocalPath() const {
    return AssetBundlesHelper::AssetBundlesFolder() / BundleName();
}

bool Song::IsCustom() const {
    return std::find(Albums.begin(), Albums.end(), CustomSongsAlbum) != Albums.end();
}

bool Song::IsAvailable() const {
    if (SongPack::SongIsIncludedInBuild(Id)) return true;
    // A hash that does not parse can match nothing in the cache, so a song outside the build then
    // counts as not available.
    const auto version = engine::Hash128::Parse(Hash);
    return version && engine::BundleCache::IsVersionCached(BundleName(), *version);
}

float Song::DownloadProgress() const {
    // The running request comes first; once the routine has ended there is none, and the answer
    // depends on Bundle alone.
    if (request_) return request_->Progress();
    return Bundle ? 1.0f : 0.0f;
}

engine::Routine Song::LoadBundleToMemory() {
    // The routine gets an owning pointer, so the song stays alive until the routine ends even if
    // the catalogue lets go of it.
    return Load(shared_from_this());
}

void Song::CancelDownload() {
    if (!loading_) return;
    cancelled_ = true;
    // Before the download starts there is no request to abort, and the flag alone ends the waits
    // for the login and the address.
    if (request_) request_->Abort();
}

void Song::UnloadBundleFromMemory() {
    if (!Bundle) return;
    // Unloaded explicitly because another holder of the shared pointer could keep the bundle
    // object alive after the reset.
    Bundle->Unload();
    Bundle.reset();
}

engine::Routine Song::Load(std::shared_ptr<Song> song) {
    // One load of a song at a time: a second one waits, and then usually finds the bundle in memory.
    while (song->loading_) co_await engine::NextFrame{};

    // Clears the running state however the routine ends, also when its owner drops it midway (which
    // aborts the download: an unfinished file never enters the cache).
    struct Running {
        Song& song;
        explicit Running(Song& s) : song(s) {
            song.loading_ = true;
            // A cancel meant for the previous load must not stop this one.
            song.cancelled_ = false;
        }
        ~Running() {
            if (song.request_ && !song.request_->IsDone()) song.request_->Abort();
            song.request_.reset();
            song.loading_ = false;
        }
        // A copy's destructor would clear loading_ early and let a second load in.
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
    } running(*song);

    // Cleared before the early return, so a call for a bundle already in memory does not leave an
    // old failure showing.
    song->DownloadError.reset();
    if (song->IsCustom() || song->Bundle) co_return;
    const std::string name = song->BundleName();

    std::string address = song->BundleLocalPath().string();
    // The file alone decides here, not the list of shipped songs. If it exists but does not open,
    // the load ends with an error and does not go on to a download.
    if (engine::Platform::IsFile(address)) {
        auto load = engine::AssetBundle::LoadFromFileAsync(address);
        co_await load;
        song->Bundle = load->bundle;
        // The engine has logged why the file does not open.
        if (!song->Bundle) song->DownloadError = fmt::format("The bundle {} cannot be opened", name);
        co_return;
    }

    // Needed from here on by both the cache and the download; the local file above does without
    // it.
    const auto version = engine::Hash128::Parse(song->Hash);
    if (!version) {
        song->DownloadError = fmt::format("The bundle {} has no valid version in the catalogue", name);
        engine::Log::Error("Song {}: {}", song->Id, *song->DownloadError);
        co_return;
    }

    // A shipped song keeps its packaged path; any other comes from the cache or through the backend.
    if (!SongPack::SongIsIncludedInBuild(song->Id)) {
        if (auto cached = engine::BundleCache::Load(name, *version)) {
            song->Bundle = std::move(cached);
            co_return;
        }

        // Held as a reference that is tested again after each wait, since the manager can
        // disappear between frames.
        engine::Ref<BackendSessionManager> session(BackendSessionManager::Instance());
        if (session && !session->IsLoggedIn) {
            if (!session->LoginProcessing) session->Login();
            while (session && session->LoginProcessing && !song->cancelled_) co_await engine::NextFrame{};
        }
        // Tested before the login state, so a cancelled wait is reported as cancelled and not as a
        // connection error.
        if (song->cancelled_) {
            song->DownloadError = kCancelledText;
            co_return;
        }
        if (!session || !session->IsLoggedIn) {
            song->DownloadError = ConnectionErrorText;
            co_return;
        }

        auto answer = std::make_shared<AddressAnswer>();
        BackendClient::GetContentDownloadUrl(
            song->BundleUrl(), /*thruCdn=*/true,
            [answer](const std::string& url) {
                answer->url = url;
                answer->done = true;
            },
            [answer](const BackendError& error) {
                answer->report = error.Report();
                answer->done = true;
            });
        while (!answer->done && !song->cancelled_) co_await engine::NextFrame{};
        if (song->cancelled_) {
            song->DownloadError = kCancelledText;
            co_return;
        }
        if (!answer->url) {
            // The player gets the general text, while the backend's own report goes to the log.
            song->DownloadError = DownloadErrorText;
            engine::Log::Error("Song {}: no download address: {}", song->Id, answer->report);
            co_return;
        }
        address = *answer->url;
    }

    auto download = engine::BundleDownload::Start(address, name, *version, downloadStallSeconds);
    // Published before the wait, so that DownloadProgress and CancelDownload can reach the
    // download while it runs.
    song->request_ = download;
    co_await download;
    if (download->Error().empty()) {
        song->Bundle = download->Bundle();
    } else {
        song->DownloadError = download->Error();
        if (song->cancelled_)
            engine::Log::Info("Download of {} cancelled", name);
        else
            engine::Log::Error("Download of {} failed: {}", name, download->Error());
    }
}
