/*
 * Maps a content key to a file below a root folder: the key's text is checked first, without
 * touching the disk, then the path is resolved and compared with the resolved root, so a symbolic
 * link leading out is refused.
 */
#include "backend/content_folder.h"

#include <algorithm>
#include <system_error>

namespace backend {
namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxKeyLength = 512;

bool IsKeyCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

}  // namespace

bool IsValidContentKey(std::string_view key) {
    if (key.empty() || key.size() > kMaxKeyLength) return false;
    size_t start = 0;
    while (true) {
        const size_t slash = key.find('/', start);
        const std::string_view segment =
            key.substr(start, slash == std::string_view::npos ? slash : slash - start);
        // An empty segment means a leading, trailing or doubled slash: for "a/" the second round
        // starts at 2, the key's end, and finds nothing.
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (!std::all_of(segment.begin(), segment.end(), IsKeyCharacter)) return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

std::optional<fs::path> ResolveContentKey(const fs::path& root, std::string_view key) {
    if (!IsValidContentKey(key)) return std::nullopt;
    std::error_code error;
    const fs::path base = fs::canonical(root, error);
    if (error) return std::nullopt;
    const fs::path file = fs::canonical(base / fs::path(key), error);
    if (error || !fs::is_regular_file(file, error)) return std::nullopt;
    // Inside the folder: the resolved file's path starts with every part of the folder's.
    const auto [baseEnd, fileAt] = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
    // Comparing whole parts keeps "/srv/content2/a" out of "/srv/content", which a plain string
    // prefix would let in.
    if (baseEnd != base.end() || fileAt == file.end()) return std::nullopt;
    return file;
}

}  // namespace backend
