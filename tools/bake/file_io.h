#pragma once
// Whole-file reads and writes and the content hash used by the stamp file.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

std::optional<std::string> ReadFile(const std::filesystem::path& path);
// Writes beside the target and renames it into place, so a reader never sees half a file.
// Creates missing parent folders. False on failure.
bool WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
bool WriteFile(const std::filesystem::path& path, std::string_view text);

std::uint64_t Hash(std::span<const std::uint8_t> bytes, std::uint64_t seed = 0);
std::uint64_t Hash(std::string_view text, std::uint64_t seed = 0);
std::string HexOf(std::uint64_t value);

// Regular files below `folder` (recursively), sorted by path, skipping names that start with '.'.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder);

}  // namespace bake
