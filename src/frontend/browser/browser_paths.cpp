/*
 * Takes paths apart and joins them as plain text, by scanning for separators and without looking
 * at the disk.
 */
#include "frontend/browser/browser_paths.h"

#include <filesystem>

namespace {

// What the platform refuses inside a path.
#ifdef _WIN32
constexpr std::string_view kInvalidPathCharacters(
    "\"<>|\0\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f\x10\x11\x12\x13\x14\x15\x16\x17\x18"
    "\x19\x1a\x1b\x1c\x1d\x1e\x1f",
    36);
#else
// The explicit length keeps the NUL in the set; measured as a C string, the literal would be
// empty.
constexpr std::string_view kInvalidPathCharacters("\0", 1);
#endif

}  // namespace

bool BrowserPaths::IsRootPath(std::string_view path) {
    int parts = 0;
    size_t start = 0;
    // The index runs one past the end, so that the end closes the last part as a separator would.
    // "C:/data" closes parts at 2 and 7 and is no root; "C:/" closes one, as the empty part after
    // the slash does not count.
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i < path.size() && !IsSeparator(path[i])) continue;
        if (i > start) ++parts;
        start = i + 1;
    }
    return parts == 1;
}

std::string BrowserPaths::Combine(std::string_view directory, std::string_view name) {
    if (directory.empty()) return std::string(name);
    std::string path(directory);
    path += DirectorySeparator;
    path += name;
    return path;
}

std::string BrowserPaths::Parent(std::string_view path) {
    // The test comes before the decrement, so the unsigned index reaches 0 without wrapping.
    // "C:/data" gives "C:", which still counts as a root.
    for (size_t i = path.size(); i-- > 0;)
        if (IsSeparator(path[i])) return std::string(path.substr(0, i));
    return {};
}

std::string_view BrowserPaths::LastPart(std::string_view path) {
    // A path that ends in a separator gives an empty part.
    for (size_t i = path.size(); i-- > 0;)
        if (IsSeparator(path[i])) return path.substr(i + 1);
    return path;
}

std::string BrowserPaths::Extension(std::string_view fileName) {
    return std::filesystem::path(fileName).extension().string();
}

bool BrowserPaths::HasInvalidPathCharacters(std::string_view text) {
    return text.find_first_of(kInvalidPathCharacters) != std::string_view::npos;
}

bool BrowserPaths::IsValidNewFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (IsSeparator(c)) return false;
    return !HasInvalidPathCharacters(name);
}
