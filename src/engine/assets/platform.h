#pragma once
// The machine the game runs on: the per-user data folder, whole-file reads and writes, folders, the
// system language and the device's identity.
//
// File helpers never throw and never log: they hand back an error text that names the file, and the
// caller decides whether that is an error, a warning or a normal case (a save that does not exist yet).

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The outcome of a file operation: an empty error text means success.
struct FileStatus {
    std::string error;

    bool Ok() const { return error.empty(); }
    explicit operator bool() const { return Ok(); }
};

// A whole-file read: `data` holds the content when Ok().
template <typename T>
struct FileRead : FileStatus {
    T data{};
};

class Platform {
public:
    // The per-user data folder, created if missing: QUOR_DATA_DIR when set, else the folder set with
    // SetDataFolder, else SDL's preference folder for "Quor". The environment wins so that a test or a
    // scripted run can point every service at a scratch folder.
    static std::filesystem::path DataFolder();
    // Chosen by the host (an empty path goes back to the default).
    static void SetDataFolder(std::filesystem::path folder);

    static FileRead<std::string> ReadText(const std::filesystem::path& path);
    static FileRead<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path);
    // Atomic: the data goes to a temporary file beside the target, is flushed to the disk, then renamed
    // over the target, so a failed write leaves the old file whole. Missing parent folders are created.
    static FileStatus WriteText(const std::filesystem::path& path, std::string_view text);
    static FileStatus WriteBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

    static bool Exists(const std::filesystem::path& path);
    static bool IsFile(const std::filesystem::path& path);
    static bool IsDirectory(const std::filesystem::path& path);
    static FileStatus CreateDirectories(const std::filesystem::path& path);
    // Removes a file or a whole folder; removing what does not exist succeeds.
    static FileStatus Remove(const std::filesystem::path& path);
    // The entries of a folder (files and folders), sorted by name; empty when it cannot be read.
    static std::vector<std::filesystem::path> List(const std::filesystem::path& folder);

    // The first preferred language of the system as a lower-case ISO 639 code ("fr", "pt"), "en" when the
    // system names none; Chinese carries its region ("zh-TW"), which tells the script.
    static std::string SystemLanguage();
    // A random 128-bit identifier (32 hex digits) made once and kept as "device-id" in the data folder.
    static std::string DeviceId();
    static std::string DeviceModel();
    static std::string OperatingSystem();
    // The platform's folder name in bundle content keys.
    static std::string PlatformFolderName() { return "Linux"; }
};

}  // namespace engine
