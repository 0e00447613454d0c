/*
 * Reads and replaces whole files, hashes bytes and lists folders. A write goes to a temporary file
 * that is then renamed over the target. Both Hash overloads run the same XXH3 function, so text
 * and bytes with the same content hash alike, and an earlier hash can be passed as the seed to
 * chain several pieces.
 */
#include "bake/file_io.h"

#include <xxhash.h>

#include <algorithm>
#include <fstream>
#include <thread>

namespace bake {

// An empty file gives an empty string, so nullopt means that the file could not be opened or read.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // A name of its own per thread, as two jobs never write the same output but may share a folder.
    std::filesystem::path temporary = path;
    temporary += ".part" + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
    {
        // The block closes the stream before the rename, so that buffered bytes are written out
        // first.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.good()) return false;
    }
    std::filesystem::rename(temporary, path, error);
    if (error) std::filesystem::remove(temporary, error);
    return !error;
}

bool WriteFile(const std::filesystem::path& path, std::string_view text) {
    return WriteFile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::uint64_t Hash(std::span<const std::uint8_t> bytes, std::uint64_t seed) {
    return XXH3_64bits_withSeed(bytes.data(), bytes.size(), seed);
}

std::uint64_t Hash(std::string_view text, std::uint64_t seed) {
    return XXH3_64bits_withSeed(text.data(), text.size(), seed);
}

std::string HexOf(std::uint64_t value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex(16, '0');
    // Fills from the right, four bits a round: 0x2f gives fourteen zeros and then "2f".
    for (int i = 15; i >= 0; --i, value >>= 4) hex[static_cast<std::size_t>(i)] = kDigits[value & 15];
    return hex;
}

std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return files;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->path().filename().string().starts_with('.')) {
            // Keeps the iterator out of a hidden folder; `continue` alone would skip its name but
            // still list its files.
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file()) files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace bake
