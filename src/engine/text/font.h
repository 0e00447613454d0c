#pragma once
// A pixel font: one primary face and fallbacks, rasterised in monochrome at one pixel size into a
// glyph atlas on first use. Larger text is drawn by scaling the atlas with nearest sampling.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/glyph_atlas.h"

namespace engine {

struct Glyph {
    int advance = 0;   // pixels from this pen position to the next
    int bearingX = 0;  // pixels from the pen position to the bitmap's left edge
    int bearingY = 0;  // pixels from the baseline up to the bitmap's top edge
    int width = 0, height = 0;
    std::optional<AtlasRegion> region;  // empty for glyphs with no ink (spaces)
    bool missing = false;               // no face has the character; the placeholder is shown
};

struct FontSettings {
    int pixelSize = 16;       // the faces' design grid; other sizes lose the pixel look
    int atlasPageSize = 512;  // texels
};

class Font {
public:
    // Opens the face files in fallback order: a character comes from the first face that has it.
    // A face that cannot be opened is logged by path and skipped; empty when none opens.
    static std::optional<Font> Load(const std::vector<std::string>& facePaths,
                                    const FontSettings& settings = {});

    Font(Font&&) noexcept;
    Font& operator=(Font&&) noexcept;
    ~Font();

    // Rasterises the glyph into the atlas the first time it is asked for. The reference stays
    // valid for the life of the font. Not thread-safe.
    const Glyph& GetGlyph(char32_t codePoint) const;
    // Whether some face has the character (does not rasterise it).
    bool HasGlyph(char32_t codePoint) const;

    int PixelSize() const;
    int Ascent() const;   // pixels above the baseline
    int Descent() const;  // pixels below the baseline, positive
    int LineHeight() const { return Ascent() + Descent(); }

    GlyphAtlas& Atlas();
    const GlyphAtlas& Atlas() const;

private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl;
};

}  // namespace engine
