#pragma once
// The one palette every sprite is drawn with: named colours keyed by one or two characters.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "bake/diagnostic.h"

namespace bake {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

struct PaletteEntry {
    std::string key;  // one or two characters
    Rgba colour;
    std::string name;  // optional, for people reading the palette
};

// Palette index of a transparent cell.
inline constexpr std::int16_t kClear = -1;

class Palette {
public:
    // Reads lines of "KEY RRGGBB[AA] [name]"; '#' starts a comment. Problems are added to `errors`
    // under the label `file`; the result is empty when there was any.
    static std::optional<Palette> Parse(std::string_view text, const std::string& file, Diagnostics& errors);

    // Whether `key` may name a colour: one or two printable characters, none of them reserved.
    static bool IsValidKey(std::string_view key);

    std::optional<std::int16_t> Find(std::string_view key) const;
    const PaletteEntry& At(std::int16_t index) const { return entries_[static_cast<std::size_t>(index)]; }
    Rgba ColourOf(std::int16_t index) const { return index == kClear ? Rgba{} : At(index).colour; }
    int Size() const { return static_cast<int>(entries_.size()); }

private:
    std::vector<PaletteEntry> entries_;
    std::unordered_map<std::string, std::int16_t> byKey_;
};

}  // namespace bake
