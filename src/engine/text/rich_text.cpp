/*
 * Turns markup with bold, colour and size tags into plain text and one style for each character.
 * ParseRichText() scans for '<', and its apply step either changes the current state and drops the
 * tag or refuses it, in which case the '<' is copied as ordinary text. Colours and sizes each have
 * a stack and bold has a counter, so tags of different kinds may overlap without nesting. Tags
 * left open last to the end of the text.
 */
#include "engine/text/rich_text.h"

#include <charconv>

namespace engine {
namespace {

constexpr size_t kLongestTag = 64;  // a '<' with no '>' this close is plain text

struct NamedColor {
    std::string_view name;
    unsigned rgb;
};

// Names are lower case because LowerAscii() has folded the input before the lookup.
constexpr NamedColor kNamedColors[] = {
    {"black", 0x000000},  {"blue", 0x0000FF},   {"cyan", 0x00FFFF}, {"gray", 0x808080},
    {"green", 0x008000},  {"grey", 0x808080},   {"lime", 0x00FF00}, {"magenta", 0xFF00FF},
    {"orange", 0xFFA500}, {"purple", 0x800080}, {"red", 0xFF0000},  {"white", 0xFFFFFF},
    {"yellow", 0xFFFF00},
};

// Tag contents are ASCII; anything else makes the tag unknown.
std::optional<std::string> LowerAscii(std::u32string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t c : s) {
        if (c >= 0x80) return std::nullopt;
        out.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    }
    return out;
}

std::string_view Unquote(std::string_view v) {
    // The quotes must match, and the size test keeps a lone quote from counting as both ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

std::optional<Color> ColorFrom(std::string_view v) {
    v = Unquote(v);
    if (!v.empty() && v.front() == '#') {
        const std::string_view hex = v.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        unsigned value = 0;
        const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
        // The end check refuses values that are only partly hexadecimal, such as #12345g.
        if (error != std::errc{} || end != hex.data() + hex.size()) return std::nullopt;
        // Six digits mean full opacity: #ff0000 becomes 0xff0000ff, the same layout as eight
        // digits.
        if (hex.size() == 6) value = (value << 8) | 0xFF;
        return Color::Rgba8((value >> 24) & 255, (value >> 16) & 255, (value >> 8) & 255, value & 255);
    }
    for (const auto& named : kNamedColors)
        if (named.name == v) return Color::Hex(named.rgb);
    return std::nullopt;
}

std::optional<float> SizeFrom(std::string_view v, int pixelSize) {
    // Quotes come off before the percent sign is looked for, so the sign belongs inside them.
    v = Unquote(v);
    const bool percent = !v.empty() && v.back() == '%';
    if (percent) v.remove_suffix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), value);
    // Trailing text such as "12px" is refused. Writing the test as !(value > 0) rejects NaN along
    // with zero and negatives.
    if (error != std::errc{} || end != v.data() + v.size() || !(value > 0)) return std::nullopt;
    // The result is a scale of the font's own size, not of the enclosing tag: at 16 pixels, both
    // 24 and 150% give 1.5. pixelSize must not be zero.
    return percent ? value / 100 : value / static_cast<float>(pixelSize);
}

}  // namespace

std::optional<Color> ParseColor(std::u32string_view value) {
    const auto ascii = LowerAscii(value);
    return ascii ? ColorFrom(*ascii) : std::nullopt;
}

StyledText ParseRichText(std::u32string_view markup, const Color& baseColor, int pixelSize) {
    StyledText out;
    out.text.reserve(markup.size());
    out.styles.reserve(markup.size());
    std::vector<Color> colors{baseColor};
    std::vector<float> sizes{1.f};
    int bold = 0;

    // Applies the tag between '<' and '>' (exclusive); false when it is not a tag we know.
    const auto apply = [&](std::u32string_view body) {
        const auto tag = LowerAscii(body);
        if (!tag) return false;
        if (*tag == "/b") {
            // A closing tag with nothing to close is refused and so stays visible in the text.
            if (bold == 0) return false;
            --bold;
            return true;
        }
        if (*tag == "/color" || *tag == "/size") {
            auto pop = [](auto& stack) {
                if (stack.size() <= 1) return false;  // the base entry is never closed
                stack.pop_back();
                return true;
            };
            return *tag == "/color" ? pop(colors) : pop(sizes);
        }
        if (*tag == "b") {
            // Counted, so after two opening tags one closing tag leaves the text bold.
            ++bold;
            return true;
        }
        const size_t equals = tag->find('=');
        if (equals == std::string::npos) return false;
        const std::string_view name = std::string_view(*tag).substr(0, equals);
        const std::string_view value = std::string_view(*tag).substr(equals + 1);
        if (name == "color") {
            const auto color = ColorFrom(value);
            if (color) colors.push_back(*color);
            return color.has_value();
        }
        if (name == "size") {
            const auto size = SizeFrom(value, pixelSize);
            if (size) sizes.push_back(*size);
            return size.has_value();
        }
        return false;
    };

    for (size_t i = 0; i < markup.size(); ++i) {
        if (markup[i] == U'<') {
            const std::u32string_view window = markup.substr(i + 1, kLongestTag);
            // Stopping at '<' as well lets a stray one pass as text while a real tag after it is
            // still found, as in "a < <b>".
            const size_t close = window.find_first_of(U"<>");
            if (close != std::u32string_view::npos && window[close] == U'>' &&
                apply(window.substr(0, close))) {
                // Lands on the '>', and the loop's own step moves past it. For "<b>x", i goes from
                // 0 to 2 and then to 3.
                i += close + 1;
                continue;
            }
        }
        out.text.push_back(markup[i]);
        // Pushed together with the character, so text and styles keep equal lengths and share an
        // index.
        out.styles.push_back({colors.back(), sizes.back(), bold > 0});
    }
    return out;
}

}  // namespace engine
