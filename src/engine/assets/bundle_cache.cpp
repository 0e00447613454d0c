/*
 * Keeps verified archives on disk by name and version and hands out paths to them. The calls share
 * one CacheState: the cache folders, the choice of folder for writing and a record of data files
 * already verified. StoreFile checks and hashes a file, assembles the entry in a staging folder
 * and renames it into place; Store does the same for bytes by way of a temporary file. CachedFile
 * does the lookup for IsVersionCached and Load as well, and deletes an entry that EntryFault
 * rejects. A folder has to be added first, or lookups find nothing and stores fail.
 */
#include "engine/assets/bundle_cache.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <random>
#include <sstream>
#include <system_error>

#include "engine/assets/asset_bundle.h"
#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kDataFile = "__data";
constexpr const char* kInfoFile = "__info";
// The leading dot rules out a clash with a bundle's folder, since IsValidBundleName refuses such
// names.
constexpr const char* kIncomingFolder = ".incoming";
// StoreFile puts this text into its staging folder names and AddCache deletes entries whose names
// contain it, so both depend on the same mark.
constexpr const char* kStagingMark = ".staging-";

// What a lookup last saw of a verified data file; any change means verifying again.
struct Verified {
    std::uintmax_t size;
    fs::file_time_type modified;
};

struct CacheState {
    std::vector<fs::path> caches;
    // Folders are only ever appended until Reset, so the index keeps pointing at the same one.
    // While it is unset, the first folder serves.
    std::optional<size_t> writing;  // index into caches
    // Keyed by the path of the data file, not of the entry folder.
    std::map<fs::path, Verified> verified;
};

CacheState& State() {
    static CacheState state;
    return state;
}

// The name becomes a single folder level, so separators are refused. Refusing a leading dot also
// rules out "." and "..".
bool IsValidBundleName(std::string_view name) {
    return !name.empty() && name.front() != '.' && name.find_first_of("/\\") == std::string_view::npos;
}

// For the storing calls, which log a bad name; CachedFile and Remove use the silent test above.
bool CheckName(std::string_view name) {
    if (IsValidBundleName(name)) return true;
    Log::Error("Invalid bundle name \"{}\" for the bundle cache", name);
    return false;
}

fs::path EntryFolder(const fs::path& cache, std::string_view name, const Hash128& version) {
    return cache / fs::path(name) / version.ToString();
}

// Sixteen hex digits from a generator seeded once per run, so two downloads of the same version
// get different file names.
std::string RandomSuffix() {
    static std::mt19937_64 generator{std::random_device{}()};
    return fmt::format("{:016x}", generator());
}

// Compares in the absolute, normalised form that AddCache stores, so "cache/../cache" and "cache"
// count as the same folder.
std::optional<size_t> IndexOf(const fs::path& folder) {
    const auto& caches = State().caches;
    const auto normal = fs::absolute(folder).lexically_normal();
    for (size_t i = 0; i < caches.size(); ++i)
        if (caches[i] == normal) return i;
    return std::nullopt;
}

// Also used on folders, to flush a rename. This is best effort: a path that cannot be opened is
// passed over.
void FlushFile(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Why an entry cannot be used; empty when it is sound.
std::string EntryFault(const fs::path& folder) {
    const fs::path data = folder / kDataFile;
    std::error_code ec;
    const auto size = fs::file_size(data, ec);
    if (ec) return "its archive is missing";
    const auto modified = fs::last_write_time(data, ec);
    auto& verified = State().verified;
    // The same size and modification time as at the last full check skip the rest, including the
    // reading of the checksum file.
    if (auto it = verified.find(data);
        it != verified.end() && it->second.size == size && it->second.modified == modified)
        return {};

    const auto info = Platform::ReadText(folder / kInfoFile);
    if (!info) return "its checksum is missing";
    // Expects the line StoreFile writes: "xxh3-128", 32 hex digits and the size. The stream tests
    // false below if a field was missing or the size was not a number.
    std::istringstream fields(info.data);
    std::string kind, hex;
    std::uintmax_t recordedSize = 0;
    fields >> kind >> hex >> recordedSize;
    const auto recorded = Hash128::Parse(hex);
    if (kind != "xxh3-128" || !recorded || !fields) return "its checksum is unreadable";
    // Comparing sizes first catches a truncated archive without hashing it.
    if (recordedSize != size) return fmt::format("its size is {} instead of {}", size, recordedSize);
    const auto actual = Hash128::OfFile(data);
    if (!actual) return "its archive cannot be read";
    if (*actual != *recorded) return "its checksum does not match";
    // A matching checksum shows only that the bytes are those once stored; this also proves that
    // they read back as an archive.
    if (auto check = AssetBundle::Check(data); !check) return check.error;

    // Reached only when every test has passed. Size and time were taken before hashing, so a
    // change made meanwhile shows up at the next lookup.
    verified[data] = {size, modified};
    return {};
}

// Removing the parent fails while it still holds other versions, and that error is deliberately
// ignored, so they stay.
void DropEntry(const fs::path& folder) {
    std::error_code ec;
    State().verified.erase(folder / kDataFile);
    fs::remove_all(folder, ec);
    // Leave no empty bundle folder behind.
    fs::remove(folder.parent_path(), ec);
}

}  // namespace

FileStatus BundleCache::AddCache(const fs::path& folder) {
    if (auto status = Platform::CreateDirectories(folder); !status) return status;
    // A known folder returns before the clean-up below, so adding it again does not delete
    // downloads in progress.
    if (IndexOf(folder)) return {};
    const fs::path normal = fs::absolute(folder).lexically_normal();
    State().caches.push_back(normal);

    // Downloads and entries cut short by the end of an earlier run.
    std::error_code ec;
    fs::remove_all(normal / kIncomingFolder, ec);
    // List returns a finished snapshot, so entries can be deleted while walking it; for a plain
    // file it is empty.
    for (const auto& bundle : Platform::List(normal))
        for (const auto& entry : Platform::List(bundle))
            if (entry.filename().string().find(kStagingMark) != std::string::npos) fs::remove_all(entry, ec);
    return {};
}

FileStatus BundleCache::SetCurrentCacheForWriting(const fs::path& folder) {
    if (auto status = AddCache(folder); !status) return status;
    State().writing = IndexOf(folder);
    return {};
}

std::optional<fs::path> BundleCache::CurrentCacheForWriting() {
    const auto& state = State();
    if (state.caches.empty()) return std::nullopt;
    return state.caches[state.writing.value_or(0)];
}

const std::vector<fs::path>& BundleCache::Caches() {
    return State().caches;
}

// The writing choice and the verification records go too, so entries are verified afresh once
// their folder is added again.
void BundleCache::Reset() {
    State() = {};
}

// A damaged entry does not end the search: it is dropped and the next cache is tried, so a sound
// copy there still serves. An invalid name counts as not cached.
std::optional<fs::path> BundleCache::CachedFile(std::string_view bundleName, const Hash128& version) {
    if (!IsValidBundleName(bundleName)) return std::nullopt;
    for (const auto& cache : State().caches) {
        const fs::path folder = EntryFolder(cache, bundleName, version);
        if (!Platform::IsDirectory(folder)) continue;
        if (std::string fault = EntryFault(folder); !fault.empty()) {
            Log::Warning("Cached bundle {} at version {} in {} is damaged ({}); it is removed", bundleName,
                         version.ToString(), cache.string(), fault);
            DropEntry(folder);
            continue;
        }
        return folder / kDataFile;
    }
    return std::nullopt;
}

// This is a full lookup, so the first call for a version may hash the whole archive and may delete
// a damaged entry.
bool BundleCache::IsVersionCached(std::string_view bundleName, const Hash128& version) {
    return CachedFile(bundleName, version).has_value();
}

std::shared_ptr<AssetBundle> BundleCache::Load(std::string_view bundleName, const Hash128& version) {
    const auto file = CachedFile(bundleName, version);
    if (!file) return nullptr;
    auto bundle = AssetBundle::LoadFromFile(*file);
    if (!bundle) {
        // It passed the check a moment ago, so the disk changed under us: treat it as damaged.
        DropEntry(file->parent_path());
    }
    return bundle;
}

std::optional<fs::path> BundleCache::IncomingPath(std::string_view bundleName, const Hash128& version) {
    const auto cache = CurrentCacheForWriting();
    if (!cache || !CheckName(bundleName)) return std::nullopt;
    const fs::path folder = *cache / kIncomingFolder;
    if (auto status = Platform::CreateDirectories(folder); !status) {
        Log::Error("Bundle cache: {}", status.error);
        return std::nullopt;
    }
    // Only the folder exists at this point; the caller creates the file under the returned name.
    return folder / fmt::format("{}-{}-{}.part", bundleName, version.ToString(), RandomSuffix());
}

FileStatus BundleCache::StoreFile(std::string_view bundleName, const Hash128& version, const fs::path& file) {
    const auto cache = CurrentCacheForWriting();
    if (!cache)
        return {fmt::format("Cannot cache bundle {}: no cache folder is chosen for writing", bundleName)};
    if (!CheckName(bundleName)) return {fmt::format("Cannot cache bundle \"{}\": invalid name", bundleName)};
    // The checks that read the file come before anything is moved, so a failure here has nothing
    // to undo.
    if (auto check = AssetBundle::Check(file); !check)
        return {fmt::format("Cannot cache bundle {}: {}", bundleName, check.error)};
    const auto checksum = Hash128::OfFile(file);
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (!checksum || ec)
        return {fmt::format("Cannot cache bundle {}: {} cannot be read", bundleName, file.string())};

    const fs::path final = EntryFolder(*cache, bundleName, version);
    // Staging sits beside the final folder, which keeps the last rename within one directory.
    fs::path staging =
        final.parent_path() / fmt::format(".{}{}{}", version.ToString(), kStagingMark, RandomSuffix());
    // Failures from here on go through this lambda. Errors of the clean-up itself are ignored, so
    // the message reports the original cause.
    auto fail = [&](std::string why) {
        std::error_code ignored;
        // Put the file back where the caller had it if it was already moved.
        if (fs::exists(staging / kDataFile, ignored) && !fs::exists(file, ignored))
            fs::rename(staging / kDataFile, file, ignored);
        fs::remove_all(staging, ignored);
        return FileStatus{fmt::format("Cannot cache bundle {}: {}", bundleName, why)};
    };
    if (auto status = Platform::CreateDirectories(staging); !status) return fail(status.error);

    fs::rename(file, staging / kDataFile, ec);
    if (ec) {
        // Another file system: copy instead (the original stays for the caller to delete).
        ec.clear();
        fs::copy_file(file, staging / kDataFile, ec);
        if (ec) return fail(ec.message());
    }
    // Flushed before the entry gets its final name, so the name does not become visible ahead of
    // the contents.
    FlushFile(staging / kDataFile);
    const std::string info = fmt::format("xxh3-128 {} {}\n", checksum->ToString(), size);
    if (auto status = Platform::WriteText(staging / kInfoFile, info); !status) return fail(status.error);

    // A rename cannot replace a folder that has files in it, so an earlier copy of this version is
    // removed first, together with its verification record.
    if (fs::exists(final, ec)) {
        State().verified.erase(final / kDataFile);
        fs::remove_all(final, ec);
        if (ec) return fail(ec.message());
    }
    fs::rename(staging, final, ec);
    if (ec) return fail(ec.message());
    FlushFile(final.parent_path());

    // The archive was checked and hashed above, so recording it spares the next lookup that work.
    // If the time cannot be read, the only cost is one more verification.
    if (const auto modified = fs::last_write_time(final / kDataFile, ec); !ec)
        State().verified[final / kDataFile] = {size, modified};
    return {};
}

FileStatus BundleCache::Store(std::string_view bundleName, const Hash128& version,
                              std::span<const std::uint8_t> archive) {
    if (!CheckName(bundleName)) return {fmt::format("Cannot cache bundle \"{}\": invalid name", bundleName)};
    const auto incoming = IncomingPath(bundleName, version);
    if (!incoming)
        return {fmt::format("Cannot cache bundle {}: no cache folder is chosen for writing", bundleName)};
    if (auto status = Platform::WriteBytes(*incoming, archive); !status) return status;
    auto status = StoreFile(bundleName, version, *incoming);
    std::error_code ec;
    // StoreFile may have moved the file, copied it or put it back after a failure. Removing it
    // covers all three, as a missing file is no error here.
    fs::remove(*incoming, ec);
    return status;
}

void BundleCache::Remove(std::string_view bundleName, const Hash128& version) {
    if (!IsValidBundleName(bundleName)) return;
    for (const auto& cache : State().caches) {
        const fs::path folder = EntryFolder(cache, bundleName, version);
        if (Platform::Exists(folder)) DropEntry(folder);
    }
}

}  // namespace engine
