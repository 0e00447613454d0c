#pragma once
// One song of the catalogue, and the albums that group songs.
//
// A song's audio and sheet travel in the bundle "song-" + id: shipped with the application (first song
// pack) under AssetBundlesHelper::AssetBundlesFolder(), or downloaded through the backend's address for
// the content key "<platform>/song-<id>" into the versioned bundle cache, at the version the "crc" table
// gives. Songs of the album "customsongs" have no bundle: they are read from a folder (SongDataContainer).

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"

namespace engine {
class AssetBundle;
class BundleDownload;
}  // namespace engine

class Song : public std::enable_shared_from_this<Song> {
public:
    static constexpr const char* CustomSongsAlbum = "customsongs";
    static inline const std::string ConnectionErrorText =
        "Connection error. Please check your internet connection.";
    static inline const std::string DownloadErrorText =
        "Download error. Please check your internet connection.";
    // Seconds without any byte received after which a download fails.
    static inline double downloadStallSeconds = 15;

    // From the packaged song list. Nothing in the game reads the grades, the version or the duration.
    std::string Id;
    std::string Title;
    std::string Artist;
    int EasyGrade = 0;
    int NormalGrade = 0;
    int HardGrade = 0;
    std::optional<int> UberGrade;  // unset when the song has no Ubber version
    int CurrentVersion = 0;
    std::chrono::milliseconds Duration{0};
    std::vector<std::string> Albums;
    std::string Hash;  // 32 hex digits, from the "crc" table

    // The bundle while it is in memory.
    std::shared_ptr<engine::AssetBundle> Bundle;
    // The last load or download failure; unset when none.
    std::optional<std::string> DownloadError;

    std::string BundleName() const { return "song-" + Id; }
    // The content key: "<platform>/song-<id>".
    std::string BundleUrl() const;
    std::filesystem::path BundleLocalPath() const;
    bool IsCustom() const;

    // Playable without a download: shipped with the application, or cached at the version Hash gives.
    bool IsAvailable() const;
    // 0..1 while downloading; 1 once the bundle is in memory, else 0.
    float DownloadProgress() const;

    // Brings the bundle into memory over the coming frames, from the shipped file, the cache or a download
    // (logging in to the backend first when needed). Never throws: it ends with Bundle set, with
    // DownloadError set, or with neither for a custom song or a bundle already in memory. The song must be
    // held by a shared pointer (the catalogue's songs are).
    engine::Routine LoadBundleToMemory();
    // Ends a running load with DownloadError "Request aborted", whether it is downloading or still waiting
    // for the backend.
    void CancelDownload();
    // Unloads the bundle and whatever was loaded from it.
    void UnloadBundleFromMemory();

private:
    static engine::Routine Load(std::shared_ptr<Song> song);

    std::shared_ptr<engine::BundleDownload> request_;  // the running download
    bool loading_ = false;                             // a LoadBundleToMemory routine runs
    bool cancelled_ = false;                           // CancelDownload was called while it ran
};

struct Album {
    std::string Id;
    std::string Title;                         // the id
    std::vector<std::shared_ptr<Song>> Songs;  // in catalogue order; a song may be in several albums
};
