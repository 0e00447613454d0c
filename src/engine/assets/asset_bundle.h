#pragma once
// Asset bundles: zip archives of assets (a song's sheet and audio), opened from a file or from memory.
//
// Asset names are the archive's entry names in lower case ("songs/ocean/ocean.sheet.txt"), in archive
// order, folders left out. A lookup takes the full name or the bare file name ("ocean.sheet.txt"), in any
// case. Every opened bundle stays in the registry until it is unloaded.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/platform.h"

struct zip;

namespace engine {

class AssetBundle;

// The asynchronous shape of a bundle load; bundles open at once, so it is done when returned.
struct AssetBundleLoad {
    std::shared_ptr<AssetBundle> bundle;  // null when the archive could not be opened
    bool IsDone() const { return true; }
};

class AssetBundle {
public:
    // A file that is missing or not a valid zip archive is a logged error naming it, and null.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file);
    static std::shared_ptr<AssetBundleLoad> LoadFromFileAsync(const std::filesystem::path& file);
    // `name` only names the bundle in messages.
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<std::uint8_t> bytes,
                                                       std::string name = "bundle in memory");
    // Whether a file opens as an archive whose every entry reads back with a matching checksum; the error
    // text names the file and the fault.
    static FileStatus Check(const std::filesystem::path& file);

    static std::vector<std::shared_ptr<AssetBundle>> AllLoaded();
    static void UnloadAll();

    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    const std::string& Name() const { return name_; }
    bool IsLoaded() const { return archive_ != nullptr; }
    const std::vector<std::string>& AssetNames() const { return names_; }
    bool Contains(std::string_view asset) const { return Index(asset).has_value(); }

    // A missing asset, or one that fails to read, is a logged error naming the asset and the bundle.
    std::optional<std::string> LoadText(std::string_view asset) const;
    std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view asset) const;

    // Closes the archive and leaves the registry; later loads fail. Callbacks registered with OnUnload run
    // first, so whoever made assets from this bundle can drop them.
    void Unload();
    void OnUnload(std::function<void()> callback) { unloadCallbacks_.push_back(std::move(callback)); }

private:
    AssetBundle(zip* archive, std::string name, std::vector<std::uint8_t> memory);
    static std::shared_ptr<AssetBundle> Register(zip* archive, std::string name,
                                                 std::vector<std::uint8_t> memory);
    std::optional<std::uint64_t> Index(std::string_view asset) const;
    template <typename T>
    std::optional<T> Read(std::string_view asset) const;

    zip* archive_ = nullptr;
    std::string name_;
    std::vector<std::uint8_t> memory_;  // the archive itself when opened from memory
    std::vector<std::string> names_;
    std::unordered_map<std::string, std::uint64_t> byPath_;  // lower-case full name -> index
    std::unordered_map<std::string, std::uint64_t> byFile_;  // lower-case file name -> first index
    std::vector<std::function<void()>> unloadCallbacks_;
};

}  // namespace engine
