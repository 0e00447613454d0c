#pragma once
// Song bundles: zip archives holding a song's sheet and audio, built in memory with fixed dates so that
// the same entries always give the same bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bake::music {

struct BundleEntry {
    std::string name;
    std::vector<std::uint8_t> bytes;
    bool compress = true;  // false for data that is compressed already (Ogg)
};

// Empty on failure, with the reason in `error`. `comment` becomes the archive comment.
std::vector<std::uint8_t> MakeBundle(const std::vector<BundleEntry>& entries, const std::string& comment,
                                     std::string& error);

// The archive comment of a bundle; nullopt when the bytes are not a zip archive.
std::optional<std::string> BundleComment(const std::vector<std::uint8_t>& bytes);

// The entries of a bundle, in archive order; nullopt when the bytes are not a readable zip archive.
std::optional<std::vector<BundleEntry>> ReadBundle(const std::vector<std::uint8_t>& bytes);

}  // namespace bake::music
