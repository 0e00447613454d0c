/*
 * Gives the rest of the engine its file access, data folder and facts about the machine. Reads go
 * through ReadWhole and writes through AtomicWrite, which report failure in the returned status
 * instead of throwing. DataFolder picks the per-user folder anew on each call, and DeviceId keeps
 * its identifier there. The system queries combine SDL, uname and a file of the Linux kernel, with
 * a fallback where one of them has no answer.
 */
#include "engine/assets/platform.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Empty until SetDataFolder is called, which DataFolder takes as no choice made.
std::filesystem::path& ChosenDataFolder() {
    static std::filesystem::path folder;
    return folder;
}

std::string Describe(const std::error_code& ec) {
    return ec.message();
}

std::string ErrnoText() {
    return std::strerror(errno);
}

template <typename T>
FileRead<T> ReadWhole(const fs::path& path) {
    FileRead<T> result;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        result.error = fmt::format("Cannot read {}: {}", path.string(),
                                   fs::exists(path, ec) ? "not a file" : "no such file");
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.error = fmt::format("Cannot open {}: {}", path.string(), ErrnoText());
        return result;
    }
    // The size is found by seeking to the end, so the buffer is allocated once and filled with a
    // single read. An empty file skips the read and succeeds with empty data.
    in.seekg(0, std::ios::end);
    const auto size = static_cast<std::streamoff>(in.tellg());
    in.seekg(0, std::ios::beg);
    result.data.resize(static_cast<size_t>(size > 0 ? size : 0));
    if (size > 0) in.read(reinterpret_cast<char*>(result.data.data()), size);
    if (!in) {
        // A short read sets the fail bit; the partly filled buffer is dropped so that a caller
        // never gets half a file.
        result.data = {};
        result.error = fmt::format("Cannot read {}: {}", path.string(), ErrnoText());
    }
    return result;
}

// Writes everything to an open descriptor, retrying short writes.
bool WriteAll(int fd, const std::uint8_t* data, size_t size) {
    while (size > 0) {
        // write may take fewer bytes than asked: if 4 of 10 are written, the pointer moves on by 4
        // and 6 remain. An interruption by a signal before anything was written is simply retried.
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Readers of the path see either the old contents or the new, since the data goes to a temporary
// file that is flushed, closed and then renamed over the target. Missing parent folders are
// created on the way.
FileStatus AtomicWrite(const fs::path& path, std::span<const std::uint8_t> bytes) {
    std::error_code ec;
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), ec);
        if (ec) return {fmt::format("Cannot create the folder of {}: {}", path.string(), Describe(ec))};
    }
    // The temporary file sits beside the target so that the rename stays on one file system.
    fs::path temp = path;
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return {fmt::format("Cannot write {}: {}", path.string(), ErrnoText())};
    // Flushed before the rename, or a power cut could leave the new name on a file whose data
    // never reached the disk.
    const bool written = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // The text is taken now because close may overwrite errno.
    const std::string writeError = written ? std::string() : ErrnoText();
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        fs::remove(temp, ec);
        return {fmt::format("Cannot write {}: {}", path.string(), written ? ErrnoText() : writeError)};
    }
    fs::rename(temp, path, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return {fmt::format("Cannot replace {}: {}", path.string(), Describe(ec))};
    }
    // The rename itself is only durable once the folder is flushed too.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    // Failing to open or flush the folder is not reported, as the new file is already in place.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

// A file that is missing or unreadable gives an empty line, which callers treat as no value.
// Trailing white space, such as the carriage return of a Windows line ending, is cut off.
std::string FirstLine(const fs::path& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

// Accepts exactly the form DeviceId writes, so an empty or damaged file leads to a new identifier.
bool IsDeviceId(std::string_view text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

// The environment variable wins over a folder set with SetDataFolder, and that over SDL's per-user
// path. The folder is created if missing; if that fails, the error is logged and the path is
// returned all the same.
fs::path Platform::DataFolder() {
    fs::path folder;
    if (const char* env = std::getenv("QUOR_DATA_DIR"); env && *env) {
        folder = env;
    } else if (!ChosenDataFolder().empty()) {
        folder = ChosenDataFolder();
    } else if (char* pref = SDL_GetPrefPath("Quor", "Quor")) {
        folder = pref;
        // SDL allocates the path and leaves it to the caller to free, which is possible once
        // folder holds a copy.
        SDL_free(pref);
    } else {
        // Without a home folder SDL has nothing to offer; a folder under the system's temporary files
        // keeps the game running (the saves will not outlive the machine's next clean-up).
        static bool warned = false;
        if (!warned) Log::Warning("No per-user data folder: {}", SDL_GetError());
        warned = true;
        std::error_code ec;
        folder = fs::temp_directory_path(ec) / "quor-data";
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) Log::Error("Cannot create the data folder {}: {}", folder.string(), ec.message());
    return folder;
}

void Platform::SetDataFolder(fs::path folder) {
    ChosenDataFolder() = std::move(folder);
}

FileRead<std::string> Platform::ReadText(const fs::path& path) {
    return ReadWhole<std::string>(path);
}

FileRead<std::vector<std::uint8_t>> Platform::ReadBytes(const fs::path& path) {
    return ReadWhole<std::vector<std::uint8_t>>(path);
}

FileStatus Platform::WriteText(const fs::path& path, std::string_view text) {
    return AtomicWrite(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

FileStatus Platform::WriteBytes(const fs::path& path, std::span<const std::uint8_t> bytes) {
    return AtomicWrite(path, bytes);
}

bool Platform::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Platform::IsFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool Platform::IsDirectory(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// Success means that a folder stands at the path afterwards, whether or not it was there before.
FileStatus Platform::CreateDirectories(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec || !fs::is_directory(path))
        return {fmt::format("Cannot create the folder {}: {}", path.string(),
                            ec ? ec.message() : "a file is in the way")};
    return {};
}

// Deletes a folder with all its contents. A path that does not exist counts as success.
FileStatus Platform::Remove(const fs::path& path) {
    std::error_code ec;
    fs::remove_all(path, ec);
    if (ec) return {fmt::format("Cannot remove {}: {}", path.string(), ec.message())};
    return {};
}

// Full paths of the direct children, sorted because directory order is unspecified. A folder that
// cannot be opened gives an empty list, and an error midway ends the list early.
std::vector<fs::path> Platform::List(const fs::path& folder) {
    std::vector<fs::path> entries;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(it->path());
    std::sort(entries.begin(), entries.end());
    return entries;
}

// Takes only the first of the user's preferred locales. The country is dropped except for Chinese:
// "de" with "AT" gives "de", while "zh" with "TW" gives "zh-TW".
std::string Platform::SystemLanguage() {
    std::string language, country;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) language = locales[0].language;
        if (locales[0].country) country = locales[0].country;
        // One call frees the whole array with its strings, so both fields are copied out before
        // it.
        SDL_free(locales);
    }
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // "C" and "POSIX" are what an unconfigured system reports: no language at all.
    if (language.empty() || language == "c" || language == "posix") return "en";
    // Chinese is written in two scripts; the region tells which ("zh-TW", "zh-HK": traditional).
    if (language == "zh" && !country.empty()) {
        for (char& c : country) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return language + "-" + country;
    }
    return language;
}

// Reads the stored identifier or, when there is no valid one, makes and stores a new one. If
// storing fails, the new identifier is still returned for this call.
std::string Platform::DeviceId() {
    const fs::path file = DataFolder() / "device-id";
    const std::string stored = FirstLine(file);
    if (IsDeviceId(stored)) return stored;

    std::random_device device;
    std::string id;
    // Four 32-bit numbers of eight zero-padded digits each make the 32 that IsDeviceId expects.
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", static_cast<std::uint32_t>(device()));
    if (auto status = WriteText(file, id + "\n"); !status)
        Log::Error("Cannot keep the device identifier: {}", status.error);
    return id;
}

// Combines the product name that the Linux kernel exposes from the firmware with the processor
// architecture, as in "PC (x86_64)" where no name can be read.
std::string Platform::DeviceModel() {
    std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    if (product.empty()) product = "PC";
    utsname names{};
    if (::uname(&names) == 0) return fmt::format("{} ({})", product, names.machine);
    return product;
}

// Joins SDL's platform name with the kernel release; if uname fails, the platform name stands
// alone.
std::string Platform::OperatingSystem() {
    utsname names{};
    if (::uname(&names) == 0) return fmt::format("{} {}", SDL_GetPlatform(), names.release);
    return SDL_GetPlatform();
}

}  // namespace engine
