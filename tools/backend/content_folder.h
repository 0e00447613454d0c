#pragma once
// The folder of content the backend serves: content keys ("Linux/song-ocean") are relative paths inside
// it, and nothing outside it is ever reached.

#include <filesystem>
#include <optional>
#include <string_view>

namespace backend {

// A key is one or more segments of letters, digits, ".", "_" and "-", joined by "/"; no segment is "." or
// "..", so a key can be neither absolute nor climb out of the folder.
bool IsValidContentKey(std::string_view key);

// The regular file a key names, after following symbolic links, when it lies inside `root` (itself
// resolved the same way); nullopt otherwise.
std::optional<std::filesystem::path> ResolveContentKey(const std::filesystem::path& root,
                                                       std::string_view key);

}  // namespace backend
