#include "engine/text/line_breaking.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

struct Range {
    char32_t first, last;
};

// Sorted, non-overlapping.
constexpr Range kBreakAnywhere[] = {
    {0x2E80, 0x2FFF},    // CJK radicals, Kangxi radicals, ideographic description
    {0x3000, 0x303F},    // CJK symbols and punctuation
    {0x3040, 0x30FF},    // Hiragana, Katakana
    {0x3100, 0x312F},    // Bopomofo
    {0x3190, 0x31FF},    // Kanbun, Bopomofo extended, CJK strokes, Katakana extension
    {0x3200, 0x33FF},    // enclosed CJK letters, CJK compatibility
    {0x3400, 0x4DBF},    // CJK extension A
    {0x4E00, 0x9FFF},    // CJK unified ideographs
    {0xF900, 0xFAFF},    // CJK compatibility ideographs
    {0xFE30, 0xFE4F},    // CJK compatibility forms
    {0xFF00, 0xFF9F},    // full-width forms and half-width katakana (half-width Hangul excluded)
    {0xFFE0, 0xFFEF},    // full-width signs
    {0x1B000, 0x1B16F},  // kana supplement and extensions
    {0x20000, 0x3FFFF},  // supplementary ideographic planes
};

// Sorted.
constexpr char32_t kNoLineStart[] = {
    U'!',      U')',      U',',      U'.',      U':',      U';',      U'?',      U']',      U'}',
    U'\u00BB', U'\u2010', U'\u2013', U'\u2019', U'\u201D', U'\u2026', U'\u203C', U'\u2047', U'\u2048',
    U'\u2049', U'\u3001', U'\u3002', U'\u3005', U'\u3009', U'\u300B', U'\u300D', U'\u300F', U'\u3011',
    U'\u3015', U'\u3017', U'\u3019', U'\u301C', U'\u301F', U'\u303B', U'\u3041', U'\u3043', U'\u3045',
    U'\u3047', U'\u3049', U'\u3063', U'\u3083', U'\u3085', U'\u3087', U'\u308E', U'\u3095', U'\u3096',
    U'\u309D', U'\u309E', U'\u30A0', U'\u30A1', U'\u30A3', U'\u30A5', U'\u30A7', U'\u30A9', U'\u30C3',
    U'\u30E3', U'\u30E5', U'\u30E7', U'\u30EE', U'\u30F5', U'\u30F6', U'\u30FB', U'\u30FC', U'\u30FD',
    U'\u30FE', U'\uFE50', U'\uFE51', U'\uFE52', U'\uFE54', U'\uFE55', U'\uFE56', U'\uFE57', U'\uFF01',
    U'\uFF09', U'\uFF0C', U'\uFF0E', U'\uFF1A', U'\uFF1B', U'\uFF1F', U'\uFF3D', U'\uFF5D', U'\uFF60',
    U'\uFF61', U'\uFF63', U'\uFF64', U'\uFF65', U'\uFF67', U'\uFF68', U'\uFF69', U'\uFF6A', U'\uFF6B',
    U'\uFF6C', U'\uFF6D', U'\uFF6E', U'\uFF6F', U'\uFF70', U'\uFF9E', U'\uFF9F',
};

// Sorted.
constexpr char32_t kNoLineEnd[] = {
    U'(',      U'[',      U'{',      U'\u00AB', U'\u2018', U'\u201C', U'\u3008',
    U'\u300A', U'\u300C', U'\u300E', U'\u3010', U'\u3014', U'\u3016', U'\u3018',
    U'\u301D', U'\uFF08', U'\uFF3B', U'\uFF5B', U'\uFF5F', U'\uFF62',
};

template <size_t N>
bool Contains(const char32_t (&sorted)[N], char32_t c) {
    return std::binary_search(std::begin(sorted), std::end(sorted), c);
}

}  // namespace

bool IsBreakingSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

bool IsZeroWidth(char32_t c) {
    return (c < 0x20 && c != U'\n' && c != U'\t') || c == 0x7F || c == 0x200B || c == 0x200C || c == 0x200D ||
           c == 0x2060 || c == 0xFEFF;
}

bool IsBreakAnywhere(char32_t c) {
    const auto it = std::upper_bound(std::begin(kBreakAnywhere), std::end(kBreakAnywhere), c,
                                     [](char32_t v, const Range& r) { return v < r.first; });
    return it != std::begin(kBreakAnywhere) && c <= std::prev(it)->last;
}

bool IsProhibitedAtLineStart(char32_t c) {
    return Contains(kNoLineStart, c);
}

bool IsProhibitedAtLineEnd(char32_t c) {
    return Contains(kNoLineEnd, c);
}

bool CanBreakBetween(char32_t before, char32_t after) {
    if (before == 0x200B) return true;  // zero-width space: an explicit opportunity
    if (!IsBreakAnywhere(before) && !IsBreakAnywhere(after)) return false;
    return !IsProhibitedAtLineStart(after) && !IsProhibitedAtLineEnd(before);
}

}  // namespace engine
