/*
 * Opens zip archives read-only through libzip and serves their entries by name. Both loaders end
 * in Register, which has the constructor index the entries once and then adds the bundle to a
 * process-wide list that shares ownership, so a bundle can outlive its caller's pointer until
 * Unload. LoadText and LoadBytes go through Read, which turns a name into an entry index with
 * Index and pulls the whole entry out with ReadEntry. Check uses the same opening and reading
 * helpers but registers nothing.
 */
#include "engine/assets/asset_bundle.h"

#include <zip.h>

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"

namespace engine {
namespace {

// Built on first use, so a load made during static initialisation elsewhere still finds a list.
// Its shared pointers keep a bundle alive when no caller holds one.
std::vector<std::shared_ptr<AssetBundle>>& Registry() {
    static std::vector<std::shared_ptr<AssetBundle>> bundles;
    return bundles;
}

// Index keys and lookups both pass through here, which is what makes them comparable. The cast to
// unsigned char is needed because tolower is undefined for negative char values.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// zip_open reports a bare number, so a temporary zip_error_t turns it into words. The text is
// copied before zip_error_fini, which may release the storage behind it.
std::string ZipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// Opens an archive file, checking its structure; the error text says why it cannot be opened.
zip_t* OpenFile(const std::filesystem::path& file, std::string& error) {
    int code = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) error = ZipErrorText(code);
    return archive;
}

// Opens an archive over the caller's buffer without copying it. The 0 passed after the size tells
// libzip not to free the bytes, so they must outlive the returned handle.
zip_t* OpenMemory(std::span<const std::uint8_t> bytes, std::string& error) {
    zip_error_t zerror;
    zip_error_init(&zerror);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zerror);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerror) : nullptr;
    if (!archive) {
        error = zip_error_strerror(&zerror);
        // The archive takes over the source only when opening succeeds; after a failure it still
        // belongs to this function.
        if (source) zip_source_free(source);
    }
    zip_error_fini(&zerror);
    return archive;
}

// Reads one whole entry; libzip checks the entry's CRC once the last byte is read.
template <typename T>
std::optional<T> ReadEntry(zip_t* archive, std::uint64_t index, std::string& error) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) != 0) {
        error = zip_strerror(archive);
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (!file) {
        error = zip_strerror(archive);
        return std::nullopt;
    }
    T data;
    // The recorded size only serves to reserve room; the loop goes by what zip_fread returns.
    if (stat.valid & ZIP_STAT_SIZE) data.reserve(static_cast<size_t>(stat.size));
    char buffer[1 << 15];
    for (;;) {
        // An entry of 70000 bytes can arrive as 32768, 32768 and 4464 bytes, after which a count
        // of 0 ends the loop. A negative count drops everything read so far.
        const zip_int64_t count = zip_fread(file, buffer, sizeof buffer);
        if (count < 0) {
            error = zip_file_strerror(file);
            zip_fclose(file);
            return std::nullopt;
        }
        if (count == 0) break;
        data.insert(data.end(), buffer, buffer + count);
    }
    zip_fclose(file);
    return data;
}

}  // namespace

AssetBundle::AssetBundle(zip* archive, std::string name, std::vector<std::uint8_t> memory)
    : archive_(archive), name_(std::move(name)), memory_(std::move(memory)) {
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* entry = zip_get_name(archive_, static_cast<zip_uint64_t>(i), 0);
        if (!entry) continue;
        std::string lower = Lower(entry);
        if (lower.empty() || lower.back() == '/') continue;  // a folder
        const auto index = static_cast<std::uint64_t>(i);
        // try_emplace keeps the first entry when two names are equal once lowered, while names_
        // lists both.
        byPath_.try_emplace(lower, index);
        const size_t slash = lower.rfind('/');
        // "songs/ocean/ocean.sheet.txt" is filed here as "ocean.sheet.txt"; a name without a slash
        // is filed whole.
        byFile_.try_emplace(slash == std::string::npos ? lower : lower.substr(slash + 1), index);
        // The move empties lower, so it has to follow both map insertions.
        names_.push_back(std::move(lower));
    }
}

AssetBundle::~AssetBundle() {
    // The body runs before the members are destroyed, so memory_ is still there for an archive
    // that reads from it.
    if (archive_) zip_discard(archive_);
}

// Takes ownership of the open archive. The constructor is private, which make_shared could not
// reach, hence the plain new.
std::shared_ptr<AssetBundle> AssetBundle::Register(zip* archive, std::string name,
                                                   std::vector<std::uint8_t> memory) {
    std::shared_ptr<AssetBundle> bundle(new AssetBundle(archive, std::move(name), std::move(memory)));
    Registry().push_back(bundle);
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        Log::Error("Asset bundle {} not found", file.string());
        return nullptr;
    }
    std::string error;
    zip_t* archive = OpenFile(file, error);
    if (!archive) {
        Log::Error("Asset bundle {} cannot be opened: {}", file.string(), error);
        return nullptr;
    }
    return Register(archive, file.filename().string(), {});
}

std::shared_ptr<AssetBundleLoad> AssetBundle::LoadFromFileAsync(const std::filesystem::path& file) {
    // A failed load still gives a non-null result; only the bundle inside it is null.
    return std::make_shared<AssetBundleLoad>(AssetBundleLoad{LoadFromFile(file)});
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<std::uint8_t> bytes, std::string name) {
    std::string error;
    // The archive reads straight from the vector's buffer, which moving the vector into the bundle keeps.
    zip_t* archive = OpenMemory(bytes, error);
    if (!archive) {
        Log::Error("Asset bundle {} cannot be opened: {}", name, error);
        return nullptr;
    }
    return Register(archive, std::move(name), std::move(bytes));
}

// Reads each entry in full and throws the data away, since reading is what triggers the checksum
// comparison. It stops at the first damaged entry.
FileStatus AssetBundle::Check(const std::filesystem::path& file) {
    std::string error;
    zip_t* archive = OpenFile(file, error);
    if (!archive) return {fmt::format("{} is not a valid archive: {}", file.string(), error)};
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    FileStatus status;
    for (zip_int64_t i = 0; i < count && status.Ok(); ++i)
        if (!ReadEntry<std::vector<char>>(archive, static_cast<std::uint64_t>(i), error))
            status.error = fmt::format("{} has a damaged entry {}: {}", file.string(),
                                       zip_get_name(archive, static_cast<zip_uint64_t>(i), 0), error);
    zip_discard(archive);
    return status;
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::AllLoaded() {
    return Registry();
}

void AssetBundle::UnloadAll() {
    // Unload edits the registry; work on a copy.
    for (auto& bundle : std::vector(Registry())) bundle->Unload();
}

void AssetBundle::Unload() {
    if (!archive_) return;
    // Moved to a local, so a callback that calls OnUnload does not grow the vector being walked.
    // The archive is still open at this point, so callbacks can still load from the bundle.
    auto callbacks = std::move(unloadCallbacks_);
    unloadCallbacks_.clear();
    for (auto& callback : callbacks) callback();
    zip_discard(archive_);
    archive_ = nullptr;
    // Released only after the archive that may read from this buffer is closed.
    memory_ = {};
    auto& registry = Registry();
    // This has to stay last: dropping the registry's reference may destroy this bundle, after
    // which no member may be touched.
    std::erase_if(registry, [this](const auto& bundle) { return bundle.get() == this; });
}

// The full path is tried before the bare file name, so an entry "a.txt" at the top level wins over
// "x/a.txt" when "a.txt" is asked for.
std::optional<std::uint64_t> AssetBundle::Index(std::string_view asset) const {
    const std::string lower = Lower(asset);
    if (auto it = byPath_.find(lower); it != byPath_.end()) return it->second;
    if (auto it = byFile_.find(lower); it != byFile_.end()) return it->second;
    return std::nullopt;
}

template <typename T>
std::optional<T> AssetBundle::Read(std::string_view asset) const {
    if (!archive_) {
        Log::Error("Asset {} requested from the unloaded bundle {}", asset, name_);
        return std::nullopt;
    }
    const auto index = Index(asset);
    if (!index) {
        Log::Error("Asset {} not found in bundle {}", asset, name_);
        return std::nullopt;
    }
    std::string error;
    auto data = ReadEntry<T>(archive_, *index, error);
    if (!data) Log::Error("Asset {} of bundle {} cannot be read: {}", asset, name_, error);
    return data;
}

std::optional<std::string> AssetBundle::LoadText(std::string_view asset) const {
    return Read<std::string>(asset);
}

std::optional<std::vector<std::uint8_t>> AssetBundle::LoadBytes(std::string_view asset) const {
    return Read<std::vector<std::uint8_t>>(asset);
}

}  // namespace engine
