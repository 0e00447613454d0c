/*
 * Reads palette text line by line into a list of colours and a map from key to position in that
 * list. Parse notes a bad line and carries on, so one run reports the problems of the whole text,
 * and it returns a palette only if it added none. The position is the index that Find returns, so
 * it follows the order of the lines.
 */
#include "bake/palette.h"

#include <charconv>

#include "bake/text_lines.h"

namespace bake {
namespace {

// Two digits make one channel, and alpha stays 255 when only six are given: ff8000 becomes 255,
// 128, 0, 255.
std::optional<Rgba> ParseHex(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    std::uint8_t channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        const char* first = hex.data() + i * 2;
        auto [end, error] = std::from_chars(first, first + 2, channels[i], 16);
        // The end check catches a pair such as 1g, where the number parses but stops after one
        // digit.
        if (error != std::errc{} || end != first + 2) return std::nullopt;
    }
    return Rgba{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

bool Palette::IsValidKey(std::string_view key) {
    if (key.empty() || key.size() > 2) return false;
    for (char c : key) {
        // '.' is transparency, '#' starts a comment, '=' and '*' are syntax in sprite sources.
        if (c <= ' ' || c > '~' || c == '.' || c == '#' || c == '=' || c == '*') return false;
    }
    return true;
}

std::optional<Palette> Palette::Parse(std::string_view text, const std::string& file, Diagnostics& errors) {
    Palette palette;
    // The list may already hold entries from elsewhere, so success is judged by whether it grew.
    const std::size_t errorsBefore = errors.size();
    for (const TextLine& line : SplitLines(text)) {
        std::vector<std::string_view> words = SplitWords(StripComment(line.text));
        if (words.empty()) continue;
        auto fail = [&](std::string message) { errors.push_back({file, line.number, std::move(message)}); };
        if (words.size() < 2) {
            fail(fmt::format("colour '{}' has no RRGGBB value", words[0]));
            continue;
        }
        if (!IsValidKey(words[0])) {
            fail(fmt::format("'{}' is not a valid key (one or two characters, not . # = *)", words[0]));
            continue;
        }
        std::optional<Rgba> colour = ParseHex(words[1]);
        if (!colour) {
            fail(fmt::format("colour '{}' has a bad value '{}' (want RRGGBB or RRGGBBAA)", words[0],
                             words[1]));
            continue;
        }
        const std::string key(words[0]);
        if (palette.byKey_.contains(key)) {
            fail(fmt::format("colour '{}' is defined twice", key));
            continue;
        }
        std::string name;
        for (std::size_t i = 2; i < words.size(); ++i) {
            if (i > 2) name.push_back(' ');
            name.append(words[i]);
        }
        // The size is read before the entry is added, which makes it the new entry's index. It
        // fits 16 bits: 90 usable characters allow at most 90 + 90 * 90 = 8190 distinct keys.
        palette.byKey_.emplace(key, static_cast<std::int16_t>(palette.entries_.size()));
        palette.entries_.push_back({key, *colour, std::move(name)});
    }
    // Reported only when no line failed, so a text of nothing but bad lines does not get this
    // message as well.
    if (palette.entries_.empty() && errors.size() == errorsBefore)
        errors.push_back({file, 0, "palette is empty"});
    if (errors.size() != errorsBefore) return std::nullopt;
    return palette;
}

std::optional<std::int16_t> Palette::Find(std::string_view key) const {
    auto it = byKey_.find(std::string(key));
    if (it == byKey_.end()) return std::nullopt;
    return it->second;
}

}  // namespace bake
