/*
 * Turns a UTF-8 string into placed glyph quads, lines and pages. Layout decodes the text, strips
 * markup if asked, and makes one Item per character, so an index means the same character in
 * items, styles and text. BreakLines runs once without a width for the preferred width, and again
 * at the box width when wrapping applies. Lines are then stacked or cut into pages, aligned, and
 * walked to emit quads. Measure takes the same path with an unbounded box.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/font.h"
#include "engine/text/line_breaking.h"
#include "engine/text/rich_text.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// Absorbs rounding in summed float advances, so a line that exactly fills the box is not wrapped
// or dropped.
constexpr float kSlack = 0.001f;  // layout pixels forgiven when comparing with the box
constexpr int kTabSpaces = 4;

enum class Kind { Ink, Space, Newline, ZeroWidth };

// One per character, zero-width ones included. Glyph pointers are held until the quads are built,
// so references from GetGlyph must stay valid through the layout. The glyph is null for Newline
// and ZeroWidth, so kind has to be tested before it is used.
struct Item {
    char32_t c;
    Kind kind;
    const Glyph* glyph;  // for Ink and Space
    float scale;         // layout pixels per font pixel
    float advance;       // layout pixels
};

struct LineSpan {
    int first, last;  // inclusive
    float width;
};

std::vector<Item> BuildItems(const Font& font, const StyledText& styled, float scale) {
    std::vector<Item> items;
    items.reserve(styled.text.size());
    for (size_t i = 0; i < styled.text.size(); ++i) {
        const char32_t c = styled.text[i];
        const float s = scale * styled.styles[i].size;
        if (c == U'\n') {
            items.push_back({c, Kind::Newline, nullptr, s, 0});
        } else if (IsZeroWidth(c)) {
            items.push_back({c, Kind::ZeroWidth, nullptr, s, 0});
        } else if (c == U'\t') {
            const Glyph& space = font.GetGlyph(U' ');
            // A tab is a fixed four spaces wide, not a jump to a tab stop: a space advance of 5 at
            // scale 2 gives 40.
            items.push_back({c, Kind::Space, &space, s, static_cast<float>(space.advance * kTabSpaces) * s});
        } else {
            const Glyph& glyph = font.GetGlyph(c);
            items.push_back({c, IsBreakingSpace(c) ? Kind::Space : Kind::Ink, &glyph, s,
                             static_cast<float>(glyph.advance) * s});
        }
    }
    return items;
}

// Greedy line filling. maxWidth 0 breaks at line breaks only.
std::vector<LineSpan> BreakLines(const std::vector<Item>& items, float maxWidth) {
    // With maxWidth 50 and every advance 10, "abc def" reaches pen 50 at d and overflows at e. The
    // recorded opportunity is d (index 4) with width 30, so the first line is 0 to 3, width 30,
    // and d is measured again at the start of the next.
    std::vector<LineSpan> lines;
    const int n = static_cast<int>(items.size());
    int start = 0;
    float pen = 0;         // after the last item placed
    float visible = 0;     // after the last non-space item placed
    int opportunity = -1;  // a line may start at this item
    float widthBeforeOpportunity = 0;
    const auto finish = [&](int last, float width) {
        lines.push_back({start, last, width});
        start = last + 1;
        pen = visible = 0;
        opportunity = -1;
    };
    for (int i = 0; i < n; ++i) {
        const Item& item = items[i];
        if (item.kind == Kind::Newline) {
            finish(i, visible);
            continue;
        }
        // There is no width check here and visible is left alone, so trailing spaces neither cause
        // a wrap nor count in the line's width. Zero-width items come this way too, with advance
        // 0.
        if (item.kind != Kind::Ink) {  // spaces hang past the line's end
            pen += item.advance;
            continue;
        }
        if (i > start) {
            const Item& previous = items[i - 1];
            if (previous.kind == Kind::Space || CanBreakBetween(previous.c, item.c)) {
                opportunity = i;
                widthBeforeOpportunity = visible;
            }
        }
        // The i > start test lets the first item of a line through at any width; without it a
        // glyph wider than the box would be retried forever.
        if (maxWidth > 0 && i > start && pen + item.advance > maxWidth + kSlack) {
            // Back to the last opportunity; a word longer than the line is cut where it overflows.
            const int next = opportunity > start ? opportunity : i;
            finish(next - 1, opportunity > start ? widthBeforeOpportunity : visible);
            i = next - 1;
            continue;
        }
        pen += item.advance;
        visible = pen;
    }
    // The remainder is pushed even when empty: empty text or a trailing newline gives a last line
    // with last = first - 1.
    lines.push_back({start, n - 1, visible});
    return lines;
}

float AlignmentFactor(int column) {
    return static_cast<float>(column) * 0.5f;
}

}  // namespace

TextLayout Layout(const Font& font, std::string_view utf8, const TextSettings& settings) {
    TextLayout layout;
    const std::u32string decoded = DecodeUtf8(utf8);
    StyledText styled;
    if (settings.richText) {
        styled = ParseRichText(decoded, settings.color, font.PixelSize());
    } else {
        styled.text = decoded;
        styled.styles.assign(decoded.size(), CharStyle{settings.color});
    }
    const std::vector<Item> items = BuildItems(font, styled, settings.scale);
    for (const Item& item : items)
        if (item.kind == Kind::Ink && item.glyph->missing) ++layout.missingGlyphs;

    const std::vector<LineSpan> natural = BreakLines(items, 0);
    for (const LineSpan& span : natural) layout.preferredWidth = std::max(layout.preferredWidth, span.width);
    const std::vector<LineSpan> spans =
        settings.wordWrap && settings.width > 0 ? BreakLines(items, settings.width) : natural;

    // Vertical metrics: each line is as tall as its largest character.
    const float ascent = static_cast<float>(font.Ascent()), descent = static_cast<float>(font.Descent());
    std::vector<TextLine> lines;
    lines.reserve(spans.size());
    for (const LineSpan& span : spans) {
        TextLine line;
        line.firstChar = span.first;
        line.lastChar = span.last;
        line.width = span.width;
        // An empty line has no characters to take a height from, so it uses the base scale. A line
        // holding just a newline takes the newline's own scale.
        float largest = span.first > span.last ? settings.scale : 0;
        for (int i = span.first; i <= span.last; ++i) largest = std::max(largest, items[i].scale);
        line.height = (ascent + descent) * largest;
        line.baseline = ascent * largest;  // relative to the line's top until placed
        lines.push_back(line);
    }
    // The last line counts at its bare height: three lines of 20 at spacing 1.5 make 30 + 30 + 20
    // = 80. Truncation and paging do not change this sum.
    for (size_t i = 0; i < lines.size(); ++i)
        layout.preferredHeight +=
            i + 1 < lines.size() ? lines[i].height * settings.lineSpacing : lines[i].height;

    // Vertical placement, cut into pages or truncated.
    const bool bounded = settings.height > 0;
    const bool paging = bounded && settings.overflow == TextOverflow::Page;
    const bool truncating = bounded && settings.overflow == TextOverflow::Truncate;
    float y = 0;
    layout.pages.push_back({0, -1, 0, -1, 0});
    for (size_t i = 0; i < lines.size(); ++i) {
        TextLine& line = lines[i];
        TextPage* page = &layout.pages.back();
        const bool pageHasLines = page->lastLine >= page->firstLine;
        // The first line of a page is exempt, so when paging, a line taller than the box is placed
        // anyway instead of leaving an empty page before it.
        if ((paging || truncating) && pageHasLines && y + line.height > settings.height + kSlack) {
            if (truncating) break;
            layout.pages.push_back({static_cast<int>(i), static_cast<int>(i) - 1, line.firstChar, 0, 0});
            // push_back may reallocate the pages, so the pointer is taken again.
            page = &layout.pages.back();
            y = 0;
        }
        // Truncation has no such exemption: a first line taller than the box is dropped as well,
        // leaving no lines.
        if (truncating && y + line.height > settings.height + kSlack) break;
        line.y = y;
        line.page = static_cast<int>(layout.pages.size()) - 1;
        page->lastLine = static_cast<int>(i);
        page->lastChar = line.lastChar;
        page->height = y + line.height;
        y += line.height * settings.lineSpacing;
        layout.lines.push_back(line);
    }
    layout.truncated = layout.lines.size() < lines.size();
    if (layout.lines.empty()) layout.pages.front() = {0, -1, 0, -1, 0};

    // Alignment, rounded to whole layout pixels so that glyphs stay on the pixel grid.
    const int alignment = static_cast<int>(settings.alignment);
    // MiddleRight is 5: 5 % 3 = 2 gives fx 1, and 5 / 3 = 1 gives fy 0.5.
    const float fx = AlignmentFactor(alignment % 3), fy = AlignmentFactor(alignment / 3);
    for (TextLine& line : layout.lines) {
        const float pageHeight = layout.pages[line.page].height;
        // With height 0 and a middle alignment this is minus half the page height, which centres
        // the page on y = 0.
        const float top = std::round((settings.height - pageHeight) * fy);
        line.y += top;
        line.baseline += line.y;
        line.x = std::round((settings.width - line.width) * fx);
    }

    // Quads.
    bool first = true;
    // Seeded from the first quad, since starting at zero would stretch the bounds to the origin.
    // Quads of all pages are joined in the same space.
    float left = 0, top = 0, right = 0, bottom = 0;
    for (size_t l = 0; l < layout.lines.size(); ++l) {
        const TextLine& line = layout.lines[l];
        float pen = line.x;
        for (int i = line.firstChar; i <= line.lastChar; ++i) {
            const Item& item = items[i];
            if (item.kind == Kind::Ink && item.glyph->region) {
                const Glyph& g = *item.glyph;
                const float s = item.scale;
                GlyphQuad quad;
                quad.rect = {pen + static_cast<float>(g.bearingX) * s,
                             line.baseline - static_cast<float>(g.bearingY) * s,
                             static_cast<float>(g.width) * s, static_cast<float>(g.height) * s};
                quad.region = *g.region;
                quad.color = styled.styles[i].color;
                quad.bold = styled.styles[i].bold;
                quad.charIndex = i;
                quad.line = static_cast<int>(l);
                quad.page = line.page;
                layout.glyphs.push_back(quad);
                if (first) {
                    left = quad.rect.x, top = quad.rect.y, right = quad.rect.XMax(),
                    bottom = quad.rect.YMax();
                    first = false;
                } else {
                    left = std::min(left, quad.rect.x), top = std::min(top, quad.rect.y);
                    right = std::max(right, quad.rect.XMax()), bottom = std::max(bottom, quad.rect.YMax());
                }
            }
            pen += item.advance;
        }
    }
    layout.bounds = {left, top, right - left, bottom - top};
    layout.text = std::move(styled.text);
    return layout;
}

TextSize Measure(const Font& font, std::string_view utf8, const TextSettings& settings) {
    TextSettings unbounded;
    unbounded.scale = settings.scale;
    unbounded.lineSpacing = settings.lineSpacing;
    unbounded.richText = settings.richText;
    unbounded.wordWrap = false;
    const TextLayout layout = Layout(font, utf8, unbounded);
    // Without this, empty text would report the height of its one empty line.
    if (layout.text.empty()) return {};
    return {layout.preferredWidth, layout.preferredHeight};
}

}  // namespace engine
