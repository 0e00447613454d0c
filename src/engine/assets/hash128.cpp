/*
 * Wraps the XXH3 128-bit functions of xxHash and converts their result to and from hex text.
 * Memory is hashed in one call and files in blocks, with equal results for equal bytes.
 */
#include "engine/assets/hash128.h"

#include <fmt/format.h>
#include <xxhash.h>

#include <fstream>
#include <memory>
#include <vector>

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Hash128 FromXxh(XXH128_hash_t h) {
    return {h.high64, h.low64};
}

}  // namespace

std::optional<Hash128> Hash128::Parse(std::string_view hex) {
    if (hex.size() != 32) return std::nullopt;
    Hash128 hash;
    for (size_t i = 0; i < 32; ++i) {
        const int digit = HexDigit(hex[i]);
        if (digit < 0) return std::nullopt;
        std::uint64_t& half = i < 16 ? hash.high : hash.low;
        // Each digit shifts the earlier ones up by four bits: "1f" gives 1, then 1 * 16 + 15 = 31.
        // The first 16 digits fill high, the rest low.
        half = (half << 4) | static_cast<std::uint64_t>(digit);
    }
    return hash;
}

Hash128 Hash128::Of(std::span<const std::uint8_t> bytes) {
    return FromXxh(XXH3_128bits(bytes.data(), bytes.size()));
}

Hash128 Hash128::Of(std::string_view text) {
    return FromXxh(XXH3_128bits(text.data(), text.size()));
}

std::optional<Hash128> Hash128::OfFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::unique_ptr<XXH3_state_t, decltype(&XXH3_freeState)> state(XXH3_createState(), &XXH3_freeState);
    if (!state || XXH3_128bits_reset(state.get()) != XXH_OK) return std::nullopt;
    std::vector<char> buffer(1 << 16);
    // The last read usually comes up short and ends the loop, so its bytes are counted with gcount
    // before the stream is tested again.
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        if (in.gcount() > 0)
            XXH3_128bits_update(state.get(), buffer.data(), static_cast<size_t>(in.gcount()));
    }
    // Reaching the end sets only the eof and fail bits; bad means a real read error.
    if (in.bad()) return std::nullopt;
    return FromXxh(XXH3_128bits_digest(state.get()));
}

std::string Hash128::ToString() const {
    // Zero padding keeps each half at 16 digits, the length Parse insists on.
    return fmt::format("{:016x}{:016x}", high, low);
}

}  // namespace engine
