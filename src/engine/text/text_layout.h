#pragma once
// Lays out a string in a box: rich text, word wrap (spaces, and between CJK characters with the
// usual line-start and line-end prohibitions), nine-way alignment, truncation or pages.
// Layout space is in pixels at the requested scale, origin at the box's top-left, y down.
// Character indices count code points of the text with its markup removed.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/glyph_atlas.h"

namespace engine {

class Font;

// Row-major: value / 3 is the vertical third, value % 3 the horizontal one.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class TextOverflow {
    Overflow,  // every line is laid out, past the box's bottom if need be
    Truncate,  // lines that do not fit the box's height entirely are dropped
    Page,      // lines are cut into pages that each fit the box's height
};

struct TextSettings {
    // The box, in layout pixels; 0 leaves that side unbounded. A zero-size side aligns around
    // the origin (centred text is centred on x = 0).
    float width = 0, height = 0;
    float scale = 1;  // layout pixels per font pixel; whole numbers keep the pixels square
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wordWrap = true;
    float lineSpacing = 1;  // multiple of the line height from one line's top to the next
    TextOverflow overflow = TextOverflow::Overflow;
    bool richText = true;
    Color color = Color::White();
};

struct GlyphQuad {
    Rect rect;           // layout space
    AtlasRegion region;  // texels of the font's atlas
    Color color;
    int charIndex = 0;
    int line = 0;
    int page = 0;
    bool bold = false;  // left to the renderer (e.g. drawn twice, one pixel apart)
};

// Lines own consecutive characters, trailing spaces and the ending line break included. An empty
// line has lastChar = firstChar - 1.
struct TextLine {
    int firstChar = 0, lastChar = -1;
    float x = 0;      // left edge after alignment
    float y = 0;      // top edge, relative to the box (each page starts at the box's top)
    float width = 0;  // up to the last non-space character
    float height = 0;
    float baseline = 0;  // y of the baseline
    int page = 0;
};

struct TextPage {
    int firstLine = 0, lastLine = -1;
    int firstChar = 0, lastChar = -1;
    float height = 0;  // from the first line's top to the last line's bottom
};

struct TextLayout {
    std::u32string text;            // without markup; charIndex counts into it
    std::vector<GlyphQuad> glyphs;  // in character order
    std::vector<TextLine> lines;    // shown lines only (truncation drops the rest)
    std::vector<TextPage> pages;    // one unless the overflow mode is Page; never empty
    Rect bounds;                    // tight rectangle of all glyph quads
    float preferredWidth = 0;       // widest line with no wrapping
    float preferredHeight = 0;      // height of all lines wrapped at the box's width
    bool truncated = false;
    int missingGlyphs = 0;  // characters shown as the placeholder
};

TextLayout Layout(const Font& font, std::string_view utf8, const TextSettings& settings);

struct TextSize {
    float width = 0, height = 0;
};

// Size of a string with no wrapping and no box: width of the widest line, height of all lines.
// Only the scale, line spacing and rich text settings are used. An empty string is 0 x 0.
TextSize Measure(const Font& font, std::string_view utf8, const TextSettings& settings = {});

}  // namespace engine
