/*
 * Loads font faces through FreeType and turns characters into on/off bitmaps stored in a glyph
 * atlas. Load() builds the Impl and keeps the faces that open, in fallback order. GetGlyph() looks
 * in the cache and, on a miss, has Rasterise() pick a face with Find(), render the glyph and copy
 * its bitmap to the atlas. The Impl owns the FreeType objects, the atlas and the cache, so they
 * move together with the Font.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>
#include <unordered_map>

#include "engine/core/log.h"

namespace engine {

struct Font::Impl {
    FT_Library library = nullptr;
    std::vector<FT_Face> faces;
    std::vector<std::string> paths;  // parallel to faces, for messages
    int pixelSize = 16;
    int ascent = 0, descent = 0;
    GlyphAtlas atlas;
    std::unordered_map<char32_t, Glyph> glyphs;

    explicit Impl(int pageSize) : atlas(pageSize) {}
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl() {
        // Faces belong to the library, so they are released before it.
        for (FT_Face face : faces) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }

    // The face and glyph index for a character; the primary face's placeholder when none has it.
    std::pair<size_t, FT_UInt> Find(char32_t cp) const {
        // FreeType gives index 0 to characters a face lacks. Index 0 of the first face is its
        // placeholder glyph, and Load() guarantees that a first face exists.
        for (size_t i = 0; i < faces.size(); ++i)
            if (FT_UInt index = FT_Get_Char_Index(faces[i], cp)) return {i, index};
        return {0, 0};
    }

    Glyph Rasterise(char32_t cp) {
        const auto [faceIndex, glyphIndex] = Find(cp);
        FT_Face face = faces[faceIndex];
        Glyph glyph;
        glyph.missing = glyphIndex == 0;
        if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_TARGET_MONO) != 0 ||
            FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) != 0) {
            Log::Error("Font {}: glyph U+{:04X} could not be rendered", paths[faceIndex],
                       static_cast<unsigned>(cp));
            // A failed glyph still takes up half the pixel size, so text keeps a gap there.
            // GetGlyph() caches this result too, so the error is logged once per character.
            glyph.advance = pixelSize / 2;
            glyph.missing = true;
            return glyph;
        }
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        // FreeType advances are in 1/64 pixel; adding 32 rounds to the nearest pixel. An advance
        // of 7.5 pixels is 480, and (480 + 32) >> 6 gives 8.
        glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        glyph.bearingX = slot->bitmap_left;
        glyph.bearingY = slot->bitmap_top;

        const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
        std::vector<std::uint8_t> coverage(static_cast<size_t>(width) * height);
        bool ink = false;
        for (int y = 0; y < height; ++y) {
            const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * std::abs(bitmap.pitch);
            for (int x = 0; x < width; ++x) {
                // Monochrome rows hold eight pixels a byte, leftmost in the highest bit: x = 10
                // reads byte 1, shifted right by 5. Other bitmaps are read as one byte a pixel and
                // cut at half coverage.
                const bool on = bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? (row[x >> 3] >> (7 - (x & 7))) & 1
                                                                        : row[x] >= 128;
                coverage[static_cast<size_t>(y) * width + x] = on ? 255 : 0;
                ink |= on;
            }
        }
        // A blank glyph keeps its advance but takes no atlas space.
        if (!ink) return glyph;
        glyph.width = width;
        glyph.height = height;
        glyph.region = atlas.Add(width, height, coverage);
        if (!glyph.region)
            Log::Error("Font {}: glyph U+{:04X} ({}x{}) does not fit an atlas page", paths[faceIndex],
                       static_cast<unsigned>(cp), width, height);
        return glyph;
    }
};

Font::Font(std::unique_ptr<Impl> impl_) : impl(std::move(impl_)) {}
Font::Font(Font&&) noexcept = default;
Font& Font::operator=(Font&&) noexcept = default;
Font::~Font() = default;

std::optional<Font> Font::Load(const std::vector<std::string>& facePaths, const FontSettings& settings) {
    auto impl = std::make_unique<Impl>(settings.atlasPageSize);
    impl->pixelSize = settings.pixelSize > 0 ? settings.pixelSize : 16;
    if (FT_Init_FreeType(&impl->library) != 0) {
        // Keeps ~Impl() from closing a library that never started.
        impl->library = nullptr;
        Log::Error("Font: the glyph library could not start");
        return std::nullopt;
    }
    for (const auto& path : facePaths) {
        FT_Face face = nullptr;
        if (FT_New_Face(impl->library, path.c_str(), 0, &face) != 0) {
            Log::Error("Font face {} could not be opened", path);
            continue;
        }
        // A width of 0 tells FreeType to use the height for both.
        if (FT_Set_Pixel_Sizes(face, 0, impl->pixelSize) != 0) {
            Log::Error("Font face {} has no size {} px", path, impl->pixelSize);
            FT_Done_Face(face);
            continue;
        }
        // Both lists grow together, after the last check that can skip a face, so one index serves
        // both.
        impl->faces.push_back(face);
        impl->paths.push_back(path);
    }
    if (impl->faces.empty()) {
        Log::Error("Font: none of the {} face files could be opened", facePaths.size());
        return std::nullopt;
    }
    // Line metrics come from the first face that opened, which need not be the first path given.
    // FreeType's descender is negative below the baseline, so its sign is turned: -208 (3.25
    // pixels) becomes 3.
    const FT_Size_Metrics& metrics = impl->faces.front()->size->metrics;
    impl->ascent = static_cast<int>((metrics.ascender + 32) >> 6);
    impl->descent = static_cast<int>((-metrics.descender + 32) >> 6);
    return Font(std::move(impl));
}

const Glyph& Font::GetGlyph(char32_t cp) const {
    auto it = impl->glyphs.find(cp);
    // Const callers can fill the cache because impl is a pointer. References handed out earlier
    // survive this insertion, as unordered_map does not move its elements when it rehashes.
    if (it == impl->glyphs.end()) it = impl->glyphs.emplace(cp, impl->Rasterise(cp)).first;
    return it->second;
}

bool Font::HasGlyph(char32_t cp) const {
    return impl->Find(cp).second != 0;
}

int Font::PixelSize() const {
    return impl->pixelSize;
}
int Font::Ascent() const {
    return impl->ascent;
}
int Font::Descent() const {
    return impl->descent;
}
GlyphAtlas& Font::Atlas() {
    return impl->atlas;
}
const GlyphAtlas& Font::Atlas() const {
    return impl->atlas;
}

}  // namespace engine
