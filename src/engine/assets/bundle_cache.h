#pragma once
// The versioned bundle cache: bundles kept on disk by name and 128-bit version, across runs.
//
// An entry is <cache folder>/<bundle name>/<version hex>/ holding "__data" (the archive) and "__info"
// (the XXH3-128 checksum and size of "__data"). Entries appear whole or not at all: they are assembled in
// a hidden staging folder that is renamed into place. A lookup verifies the entry (checksum, then the
// archive itself) once per run and again whenever the file changes; a damaged entry is deleted and
// reported as not cached, so the next download replaces it.
//
// Several cache folders may be registered; lookups search them in the order added, and new entries go to
// the cache chosen for writing (by default the first one added).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/hash128.h"
#include "engine/assets/platform.h"

namespace engine {

class AssetBundle;

class BundleCache {
public:
    // Creates the folder if needed and clears what an interrupted run left half-written in it.
    static FileStatus AddCache(const std::filesystem::path& folder);
    // Adds the folder first when it is not a cache yet.
    static FileStatus SetCurrentCacheForWriting(const std::filesystem::path& folder);
    static std::optional<std::filesystem::path> CurrentCacheForWriting();
    static const std::vector<std::filesystem::path>& Caches();
    // Forgets every cache folder (their files stay on disk).
    static void Reset();

    static bool IsVersionCached(std::string_view bundleName, const Hash128& version);
    // The verified archive of a cached version; nullopt when none (a damaged entry is deleted first).
    static std::optional<std::filesystem::path> CachedFile(std::string_view bundleName,
                                                           const Hash128& version);
    // Opens a cached version; null when not cached.
    static std::shared_ptr<AssetBundle> Load(std::string_view bundleName, const Hash128& version);

    // Moves a finished archive file into the writing cache; it must open as a valid archive. On failure
    // the file is left where it was and nothing enters the cache.
    static FileStatus StoreFile(std::string_view bundleName, const Hash128& version,
                                const std::filesystem::path& file);
    static FileStatus Store(std::string_view bundleName, const Hash128& version,
                            std::span<const std::uint8_t> archive);
    // A fresh file name for a download in progress, inside the writing cache so that storing it is a
    // rename; nullopt without a writing cache.
    static std::optional<std::filesystem::path> IncomingPath(std::string_view bundleName,
                                                             const Hash128& version);
    // Deletes a version from every cache.
    static void Remove(std::string_view bundleName, const Hash128& version);
};

}  // namespace engine
