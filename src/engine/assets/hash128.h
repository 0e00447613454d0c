#pragma once
// A 128-bit content hash (XXH3, 128-bit variant): the version of a bundle in the cache and the checksum
// of a cached file. Written as 32 lower-case hex digits, high half first.

#include <compare>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

struct Hash128 {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    // Exactly 32 hex digits (either case); anything else is nullopt.
    static std::optional<Hash128> Parse(std::string_view hex);
    static Hash128 Of(std::span<const std::uint8_t> bytes);
    static Hash128 Of(std::string_view text);
    // nullopt when the file cannot be read.
    static std::optional<Hash128> OfFile(const std::filesystem::path& path);

    std::string ToString() const;

    friend auto operator<=>(const Hash128&, const Hash128&) = default;
};

}  // namespace engine
