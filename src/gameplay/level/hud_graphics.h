#pragma once
// Two UI graphics the HUD draws its art with: a line of sprite glyphs (the combo and score digits) and a
// sprite tiled along its rectangle's width (the rolling fury rainbow).

#include <string>

#include "engine/ui/graphic.h"

// A text drawn with one sprite per character: "<font>/<glyph>", the glyph being the digit itself, "x" for
// X, "percent" for %, "dot" for '.'. Glyphs stand on the rectangle's bottom edge, `advance` art pixels
// apart; a character without a glyph is a logged error naming it (once) and is skipped.
class HudDigits : public engine::Graphic {
public:
    HudDigits() { raycastTarget = false; }

    std::string text;
    std::string font = "hud/combo";  // "atlas/file" of the glyphs
    float advance = 7;               // art pixels from one glyph to the next
    float unitsPerPixel = 1;         // canvas units per art pixel
    float alignment = 0.5f;          // 0 left, 0.5 centred, 1 right in the rectangle

    // Art pixels the text spans.
    float Width() const;
    // The sprite name of a character's glyph; empty when the font has none.
    static std::string GlyphName(char c);

    void Populate(engine::UiMesh& mesh) override;

private:
    std::string reported_;  // the characters already reported missing
};

// A sprite repeated along x over the rectangle, shifted left by `scroll` art pixels; along y it is
// stretched, or repeated too from the rectangle's bottom.
class HudTiledImage : public engine::Graphic {
public:
    HudTiledImage() { raycastTarget = false; }

    std::string spriteName;   // "atlas/sprite"
    float unitsPerPixel = 1;  // canvas units per art pixel
    float scroll = 0;         // art pixels
    bool tileVertically = false;

    void Populate(engine::UiMesh& mesh) override;
};
