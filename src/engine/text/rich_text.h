#pragma once
// Rich text markup: <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name> ... </color>, <b> ... </b>
// and <size=N> (N in font pixels, or N%) ... </size>. Tags nest; a tag that is not one of these,
// is malformed, or closes nothing open stays in the text as written.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct CharStyle {
    Color color;
    float size = 1;  // relative to the font's pixel size
    bool bold = false;

    bool operator==(const CharStyle&) const = default;
};

struct StyledText {
    std::u32string text;            // the markup removed
    std::vector<CharStyle> styles;  // one per character of text
};

// pixelSize converts <size=N> into a factor of the font size.
StyledText ParseRichText(std::u32string_view markup, const Color& baseColor, int pixelSize);

// "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "white"...).
std::optional<Color> ParseColor(std::u32string_view value);

}  // namespace engine
