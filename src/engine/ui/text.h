#pragma once
// A UI text: a string laid out in its rectangle with a pixel font, wrapped, aligned, truncated or cut into
// pages.
//
// fontSize is the height of the font's design grid in canvas units (16 shows Unifont at one canvas unit per
// font pixel). On a screen-space canvas the size is rounded so that each font pixel covers a whole number of
// screen pixels, and glyphs are snapped to screen pixels, so the face stays crisp at every screen size.
//
// Pages (overflow Page): the lines are cut into pages that each fit the rectangle's height; pageToDisplay
// (1-based) says which one is drawn, and none is drawn when it is out of range.
//
// Outline and shadow come from the material's properties, drawn as extra copies of the glyphs under them:
//   "_ShadowColor"  (colour) a copy offset by "_ShadowOffset" (vector, x and y in font pixels, default 1, -1)
//   "_OutlineColor" (colour) eight copies around the glyphs, "_OutlineSize" font pixels away (default 1)
// A colour with zero alpha draws nothing.
//
// The layout is rebuilt when something it depends on changed, the first time it is read in a frame or drawn;
// ForceMeshUpdate rebuilds it at once.

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

class Font;

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }  // labels let taps through to what they sit on

    std::string text;
    std::shared_ptr<Font> font;  // none: UiFonts::Default()
    float fontSize = 16;
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wordWrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    float lineSpacing = 1;
    bool richText = true;
    int pageToDisplay = 1;

    // The laid-out text (rebuilt first when out of date). Its coordinates are layout pixels from the
    // rectangle's top-left, y down, which are canvas units.
    const TextLayout& Layout();
    void ForceMeshUpdate();

    int PageCount() { return static_cast<int>(Layout().pages.size()); }
    std::span<const TextLine> Lines() { return Layout().lines; }
    std::span<const TextPage> Pages() { return Layout().pages; }
    // Characters of the text without its markup.
    int CharacterCount() { return static_cast<int>(Layout().text.size()); }
    // The width of the widest line unwrapped, and the height of all lines wrapped at the rectangle's width.
    float PreferredWidth() { return Layout().preferredWidth; }
    // The canvas units one font pixel takes, after rounding to whole screen pixels.
    float FontPixelSize();

    // Where a caret before character index stands, in local units: the bottom of the line and its height.
    // An index past the end stands after the last character.
    struct CaretPlace {
        Vec2 position{0};  // left edge of the character, at the line's bottom
        float height = 0;
    };
    CaretPlace CaretAt(int index);

    const Font* ResolvedFont();
    void Populate(UiMesh& mesh) override;

private:
    struct Inputs {
        std::string text;
        const Font* font = nullptr;
        float scale = 0, width = 0, height = 0, lineSpacing = 0;
        TextAlignment alignment{};
        bool wordWrap = false, richText = false;
        TextOverflow overflow{};
        bool operator==(const Inputs&) const = default;
    };
    Inputs CurrentInputs();

    std::shared_ptr<Font> resolved_;
    std::optional<Inputs> laidOut_;
    TextLayout layout_;
};

}  // namespace engine
