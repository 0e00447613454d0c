/*
 * Lays out a string with a pixel font and draws its glyphs as quads textured from the font's atlas
 * pages. Layout caches its result in layout pixels; GetBounds and Render then apply the anchor
 * offset and the world scale, turning y from down to up. Render groups the quads by atlas page and
 * asks FontPageTexture for each page's texture, which is created or refreshed only when needed.
 * The page textures are shared by all text meshes that use the same font.
 */
#include "engine/render/text_mesh.h"

#include <map>

#include "engine/core/log.h"
#include "engine/render/content_root.h"
#include "engine/render/material.h"
#include "engine/render/render_queue.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace engine {

namespace {
std::function<std::shared_ptr<Font>()>& Provider() {
    static std::function<std::shared_ptr<Font>()> provider;
    return provider;
}

// The weak_ptr keeps this cache from holding a font alive and shows when its textures can go.
struct PageTextures {
    std::weak_ptr<Font> font;
    std::vector<std::pair<std::unique_ptr<Texture>, std::uint64_t>> pages;  // texture, atlas version
};
std::map<const Font*, PageTextures>& PageCache() {
    static std::map<const Font*, PageTextures> cache;
    return cache;
}
}  // namespace

const Texture* FontPageTexture(const std::shared_ptr<Font>& font, int page) {
    if (!font) return nullptr;
    const GlyphAtlas& atlas = font->Atlas();
    if (page < 0 || page >= static_cast<int>(atlas.Pages().size())) return nullptr;
    auto& cache = PageCache();
    // Entries of dead fonts go first, because the keys are addresses and a new font may be given
    // an old one.
    std::erase_if(cache, [](const auto& entry) { return entry.second.font.expired(); });
    PageTextures& entry = cache[font.get()];
    // A new entry holds an empty weak_ptr, which locks to null and so differs from font; this ties
    // the entry to its font.
    if (entry.font.lock() != font) entry = PageTextures{font, {}};
    if (entry.pages.size() < atlas.Pages().size()) entry.pages.resize(atlas.Pages().size());
    auto& [texture, version] = entry.pages[static_cast<size_t>(page)];
    const AtlasPage& source = atlas.Pages()[static_cast<size_t>(page)];
    // The first use of a page creates its texture. Later changes refill the same object, so a
    // pointer returned earlier stays usable while the font lives.
    if (!texture || version != source.version) {
        Image image(source.width, source.height, Color(1, 1, 1, 0));
        // Coverage goes to the fourth byte of each pixel, so pixel 4 writes byte 19. The colour
        // stays white, which lets the vertex colour tint the glyph.
        for (size_t i = 0; i < source.pixels.size(); ++i) image.pixels[i * 4 + 3] = source.pixels[i];
        if (!texture)
            texture = Texture::FromImage(std::move(image), "Glyphs");
        else
            texture->SetPixels(std::move(image));
        version = source.version;
    }
    return texture.get();
}

void TextMesh::SetDefaultFontProvider(std::function<std::shared_ptr<Font>()> provider) {
    Provider() = std::move(provider);
}

std::shared_ptr<Font> TextMesh::DefaultFont() {
    // A provider is asked on every call and its answer is final, even a null one; the fonts from
    // the content folder are then not tried.
    if (Provider()) return Provider()();
    static std::shared_ptr<Font> fallback;
    static bool tried = false;
    if (!tried) {
        // Set before loading, so a failed load is neither repeated nor logged again each time a
        // text asks for its font.
        tried = true;
        const auto folder = RenderContentRoot() / "fonts";
        auto font = Font::Load({(folder / "unifont.otf").string(), (folder / "unifont_upper.otf").string(),
                                (folder / "unifont_jp.otf").string()});
        if (font)
            fallback = std::make_shared<Font>(std::move(*font));
        else
            Log::Error("Text mesh: no default font in {}", folder.string());
    }
    return fallback;
}

Material* TextMesh::DefaultMaterial() const {
    return DefaultMaterials::Text();
}

std::shared_ptr<Font> TextMesh::UsedFont() const {
    return font ? font : DefaultFont();
}

float TextMesh::UnitsPerPixel() const {
    return characterSize / 10;
}

// The returned reference points into cache_, so its contents change at the next call that finds a
// different setting. anchor and characterSize are not compared: they are applied after layout, and
// changing them costs no new one.
const TextLayout& TextMesh::Layout() const {
    const std::shared_ptr<Font> used = UsedFont();
    const Font* f = used.get();
    Cache& c = cache_;
    if (c.valid && c.text == text && c.font == f && c.color == color && c.alignment == alignment &&
        c.fontSize == fontSize && c.lineSpacing == lineSpacing && c.richText == richText)
        return c.layout;
    // The values follow the order of Cache's fields, so a field added there must be added here
    // and, if it affects the layout, to the comparison above. Without a font the empty layout is
    // cached as valid.
    c = {text, f, color, alignment, fontSize, lineSpacing, richText, {}, true};
    if (!f) return c.layout;
    TextSettings settings;
    // A fontSize of 32 with a 16-pixel font gives scale 2, while 0 keeps the font's own size.
    settings.scale = fontSize > 0 ? static_cast<float>(fontSize) / static_cast<float>(f->PixelSize()) : 1.f;
    settings.wordWrap = false;
    settings.lineSpacing = lineSpacing;
    settings.richText = richText;
    settings.color = color;
    // The box is as wide as the widest line, so that the alignment arranges lines inside the block.
    settings.width = engine::Measure(*f, text, settings).width;
    // The vertical part stays Upper because BlockOffset places the block vertically from the
    // anchor.
    settings.alignment = alignment == TextLineAlignment::Left     ? TextAlignment::UpperLeft
                         : alignment == TextLineAlignment::Center ? TextAlignment::UpperCenter
                                                                  : TextAlignment::UpperRight;
    c.layout = engine::Layout(*f, text, settings);
    return c.layout;
}

Vec2 TextMesh::BlockOffset() const {
    const TextLayout& layout = Layout();
    // Relies on the order of TextAnchor, three to a row. LowerCenter is 7, so column is 0.5 and
    // row is 1: a block of 80 x 32 pixels is moved by (40, 32).
    const int a = static_cast<int>(anchor);
    const float column = static_cast<float>(a % 3) * 0.5f, row = static_cast<float>(a / 3) * 0.5f;
    return {layout.preferredWidth * column, layout.preferredHeight * row};
}

Bounds TextMesh::GetBounds() const {
    const TextLayout& layout = Layout();
    if (layout.glyphs.empty()) return {GetTransform().Position(), Vec3(0)};
    const Vec2 offset = BlockOffset();
    const float k = UnitsPerPixel();
    const Rect& r = layout.bounds;
    // Layout y grows downwards, so the lowest point comes from YMax: a 16-pixel line at y 0, with
    // no offset and k 0.1, spans -1.6 to 0.
    const Vec3 lo{(r.x - offset.x) * k, (offset.y - r.YMax()) * k, 0};
    const Vec3 hi{(r.XMax() - offset.x) * k, (offset.y - r.y) * k, 0};
    return WorldBounds(Bounds::FromMinMax(lo, hi));
}

void TextMesh::Render(RenderQueue& queue) {
    // Holding the font for the whole call keeps the pages reference below valid.
    const std::shared_ptr<Font> used = UsedFont();
    const TextLayout& layout = Layout();
    if (!used || layout.glyphs.empty()) return;
    const Vec2 offset = BlockOffset();
    const float k = UnitsPerPixel();
    const Mat4& m = GetTransform().LocalToWorld();
    const SortKey key = queue.KeyFor(*this, GetTransform().Position());
    const auto& pages = used->Atlas().Pages();

    // One run of quads per atlas page.
    std::map<int, std::vector<DrawVertex>> byPage;
    for (const GlyphQuad& g : layout.glyphs) {
        const AtlasRegion& region = g.region;
        if (region.page < 0 || region.page >= static_cast<int>(pages.size())) continue;
        const float pw = static_cast<float>(pages[static_cast<size_t>(region.page)].width);
        const float ph = static_cast<float>(pages[static_cast<size_t>(region.page)].height);
        // On a page 256 high, a glyph 16 high at y 16 gets v0 = 0.875 and v1 = 0.9375, with v0 at
        // its lower edge to match y0.
        const float u0 = region.x / pw, u1 = (region.x + region.width) / pw;
        const float v0 = 1 - (region.y + region.height) / ph, v1 = 1 - region.y / ph;  // rows from the top
        auto& quads = byPage[region.page];
        // Bold is made by drawing the glyph again one layout pixel to the right.
        for (int copy = 0; copy < (g.bold ? 2 : 1); ++copy) {
            const float x0 = (g.rect.x + copy - offset.x) * k, x1 = (g.rect.XMax() + copy - offset.x) * k;
            const float y0 = (offset.y - g.rect.YMax()) * k, y1 = (offset.y - g.rect.y) * k;
            quads.push_back({Vec3(m * Vec4(x0, y0, 0, 1)), {u0, v0}, g.color});
            quads.push_back({Vec3(m * Vec4(x1, y0, 0, 1)), {u1, v0}, g.color});
            quads.push_back({Vec3(m * Vec4(x1, y1, 0, 1)), {u1, v1}, g.color});
            quads.push_back({Vec3(m * Vec4(x0, y1, 0, 1)), {u0, v1}, g.color});
        }
    }
    // A batch holds a single texture, so text spread over two pages needs two. They share one sort
    // key, computed once above.
    for (auto& [page, quads] : byPage) {
        DrawBatch batch;
        batch.texture = FontPageTexture(used, page);
        batch.material = SharedMaterial();
        batch.key = key;
        queue.transparent.SubmitQuads(batch, quads);
    }
}

}  // namespace engine
