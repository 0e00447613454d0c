/*
 * Lays out the string, answers caret queries and emits the glyph quads. Both caret and drawing
 * code go through Layout(), which takes a snapshot of the inputs and lays out again only when it
 * differs from the last one. Layout coordinates run down from the rectangle's top, so they are
 * subtracted from YMax() to get local positions. The graphic's colour is left out of the snapshot
 * and applied while drawing.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/text/line_breaking.h"
#include "engine/text/utf8.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_fonts.h"

namespace engine {
namespace {

// Untagged characters are laid out in this colour, which no colour tag can produce, and take the graphic's
// colour when drawn; the layout then need not be rebuilt when only the colour changes (fades).
constexpr Color kUntagged{2, 2, 2, 2};

bool IsUntagged(const Color& c) {
    return c.r > 1.5f;
}

}  // namespace

const Font* Text::ResolvedFont() {
    if (font) return font.get();
    // The default font is fetched once and kept, so the raw pointer returned here stays valid as
    // long as this text holds it.
    if (!resolved_) resolved_ = UiFonts::Default();
    return resolved_.get();
}

// Rounds the size to whole screen pixels per font pixel, then converts back to local units. If the
// font asks for 1 unit and a unit covers 1.4 pixels, the result is 1 / 1.4, about 0.71 units.
// World-space canvases have no fixed pixel size and keep the unrounded value.
float Text::FontPixelSize() {
    const Font* f = ResolvedFont();
    const float perFontPixel = f && f->PixelSize() > 0 ? fontSize / static_cast<float>(f->PixelSize()) : 1.f;
    const Canvas* canvas = GetCanvas();
    if (!canvas || canvas->RootCanvas().renderMode == RenderMode::WorldSpace) return perFontPixel;
    // Screen pixels per local unit: the canvas's scale, and whatever the elements in between scale by.
    const Canvas& root = canvas->RootCanvas();
    const float rootScale = root.GetTransform().LossyScale().y;
    const float ownScale = GetTransform().LossyScale().y;
    // Dividing by the root's scale leaves only the scaling between root and text, which the scale
    // factor then turns into screen pixels.
    const float pixelsPerUnit = rootScale != 0 ? root.ScaleFactor() * ownScale / rootScale : 0.f;
    if (pixelsPerUnit <= 0) return perFontPixel;
    // At least one screen pixel per font pixel, so very small text comes out larger than asked.
    const float whole = std::max(1.f, std::round(perFontPixel * pixelsPerUnit));
    return whole / pixelsPerUnit;
}

// Whatever the layout depends on has to be copied here, or a change to it leaves the old layout in
// use. pageToDisplay is not included because it only filters glyphs in Populate.
Text::Inputs Text::CurrentInputs() {
    const Rect r = GetRectTransform().LocalRect();
    Inputs in;
    in.text = text;
    in.font = ResolvedFont();
    in.scale = FontPixelSize();
    // Stretched elements can have a negative size when their parent is small; the layout gets 0
    // instead.
    in.width = std::max(0.f, r.width);
    in.height = std::max(0.f, r.height);
    in.lineSpacing = lineSpacing;
    in.alignment = alignment;
    in.wordWrap = wordWrap;
    in.richText = richText;
    in.overflow = overflow;
    return in;
}

const TextLayout& Text::Layout() {
    Inputs in = CurrentInputs();
    if (laidOut_ && *laidOut_ == in) return layout_;
    if (!in.font) {
        layout_ = TextLayout{};
        // Without a font there is still one empty page, so PageCount() returns 1.
        layout_.pages.push_back({});
    } else {
        TextSettings settings;
        settings.width = in.width;
        settings.height = in.height;
        settings.scale = in.scale;
        settings.alignment = in.alignment;
        settings.wordWrap = in.wordWrap;
        settings.lineSpacing = in.lineSpacing;
        settings.overflow = in.overflow;
        settings.richText = in.richText;
        settings.color = kUntagged;
        layout_ = engine::Layout(*in.font, in.text, settings);
    }
    laidOut_ = std::move(in);
    return layout_;
}

void Text::ForceMeshUpdate() {
    // Dropping the snapshot forces a new layout even when the inputs compare equal, for instance
    // when the font was changed in place behind the same pointer.
    laidOut_.reset();
    Layout();
}

// Finds the line holding the index, then adds up glyph advances from the line's start.
Text::CaretPlace Text::CaretAt(int index) {
    const TextLayout& layout = Layout();
    const Rect r = GetRectTransform().LocalRect();
    const Font* f = ResolvedFont();
    const float scale = laidOut_ ? laidOut_->scale : 1.f;
    const float lineHeight = f ? static_cast<float>(f->LineHeight()) * scale : fontSize;
    if (layout.lines.empty() || !f) {
        // Empty text: where the first line would start.
        const int column = static_cast<int>(alignment) % 3;
        // Relies on the enum's order: three columns to a row, from left to right and top to
        // bottom. Column 1 in a width of 200 gives x = 100.
        const int row = static_cast<int>(alignment) / 3;
        const float x = std::round(r.width * 0.5f * static_cast<float>(column));
        const float top = std::round((r.height - lineHeight) * 0.5f * static_cast<float>(row));
        return {{r.x + x, r.YMax() - top - lineHeight}, lineHeight};
    }
    index = std::clamp(index, 0, static_cast<int>(layout.text.size()));
    // Stands in when no line's range contains the index.
    const TextLine* line = &layout.lines.back();
    for (const TextLine& candidate : layout.lines) {
        // A line break ends its line: a caret after it stands on the next line.
        const bool endsWithBreak = candidate.lastChar >= candidate.firstChar &&
                                   layout.text[static_cast<size_t>(candidate.lastChar)] == U'\n';
        // With "ab\ncd" and the break as the first line's last character, index 2 stays on the
        // first line and index 3 goes to the second. At a wrap without a break, the index after
        // the last character matches the upper line first, so the caret stays at its end.
        const int lastCaret = endsWithBreak ? candidate.lastChar : candidate.lastChar + 1;
        if (index >= candidate.firstChar && index <= lastCaret) {
            line = &candidate;
            break;
        }
    }
    float pen = line->x;
    // These advances have to agree with the layout's, or the caret drifts away from the glyphs. A
    // tab counts as four spaces, and breaks and zero-width characters take no room.
    for (int i = line->firstChar; i < index && i <= line->lastChar; ++i) {
        const char32_t c = layout.text[static_cast<size_t>(i)];
        if (c == U'\n' || IsZeroWidth(c)) continue;
        const float advance = static_cast<float>(f->GetGlyph(c == U'\t' ? U' ' : c).advance) * scale;
        pen += c == U'\t' ? advance * 4 : advance;
    }
    return {{r.x + pen, r.YMax() - (line->y + line->height)}, line->height};
}

void Text::Populate(UiMesh& mesh) {
    const TextLayout& layout = Layout();
    if (layout.glyphs.empty() || !laidOut_ || !laidOut_->font) return;
    // PageTexture needs the owning pointer. Layout() has just run, so this picks the same font
    // that the snapshot points to.
    const std::shared_ptr<Font> shared = font ? font : resolved_;
    const Font& f = *laidOut_->font;
    const float scale = laidOut_->scale;
    const Rect r = GetRectTransform().LocalRect();
    const Color base = DrawColor();
    const Material* mat = MaterialForRendering();

    // Snapping to screen pixels is exact for overlays, whose world units are screen pixels.
    const Canvas* canvas = GetCanvas();
    const bool snap =
        canvas && canvas->RootCanvas().pixelPerfect && canvas->RootCanvas().Space() == DrawSpace::Overlay;
    const Transform& transform = GetTransform();

    struct Pass {
        Vec2 offset;                 // font pixels
        std::optional<Color> color;  // none: the glyphs' own colours
    };
    // Passes are drawn in list order: the shadow, the eight outline copies, then the glyphs
    // themselves on top.
    std::vector<Pass> passes;
    if (mat && mat->HasProperty("_ShadowColor")) {
        const Color shadow = mat->GetColor("_ShadowColor");
        const Vec2 offset =
            mat->HasProperty("_ShadowOffset") ? Vec2(mat->GetVector("_ShadowOffset")) : Vec2(1, -1);
        if (shadow.a > 0) passes.push_back({offset, shadow});
    }
    if (mat && mat->HasProperty("_OutlineColor")) {
        const Color outline = mat->GetColor("_OutlineColor");
        const float size = mat->HasProperty("_OutlineSize") ? mat->GetFloat("_OutlineSize") : 1.f;
        if (outline.a > 0 && size > 0)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dx || dy) passes.push_back({Vec2(dx, dy) * size, outline});
    }
    passes.push_back({Vec2(0), std::nullopt});

    // Glyph pages count from 0. A page out of range matches no glyph, so nothing is drawn.
    const int shownPage = pageToDisplay - 1;
    const bool paged = overflow == TextOverflow::Page;
    for (const Pass& pass : passes) {
        for (const GlyphQuad& glyph : layout.glyphs) {
            if (paged && glyph.page != shownPage) continue;
            const Texture* texture = UiFonts::PageTexture(shared, glyph.region.page);
            if (!texture) continue;
            // For a page 256 high and a region at row 16 that is 16 high, the lower texture edge
            // is 1 - 32 / 256 = 0.875 and the height is 0.0625.
            const AtlasPage& page = f.Atlas().Pages()[glyph.region.page];
            const float pw = static_cast<float>(page.width), ph = static_cast<float>(page.height);
            // Atlas rows count from the top, texture coordinates from the bottom.
            const Rect uv{glyph.region.x / pw, 1 - (glyph.region.y + glyph.region.height) / ph,
                          glyph.region.width / pw, glyph.region.height / ph};
            // Pass offsets are in font pixels, so scale turns them into local units; y is flipped
            // from the layout's downward direction.
            Rect quad{r.x + glyph.rect.x + pass.offset.x * scale,
                      r.YMax() - glyph.rect.YMax() + pass.offset.y * scale, glyph.rect.width,
                      glyph.rect.height};
            if (snap) {
                // Rounds the corner in world space and converts it back, so scaling or offsets in
                // the parents cannot leave it between pixels. Only the position changes, not the
                // size.
                const Vec3 world = transform.TransformPoint({quad.x, quad.y, 0});
                const Vec3 snapped =
                    transform.InverseTransformPoint({std::round(world.x), std::round(world.y), world.z});
                quad.x = snapped.x;
                quad.y = snapped.y;
            }
            // The graphic's alpha multiplies every case, so fading the text fades its shadow,
            // outline and tagged colours too: a shadow alpha of 0.5 under a base alpha of 0.5
            // draws at 0.25.
            Color c;
            if (pass.color)
                c = {pass.color->r, pass.color->g, pass.color->b, pass.color->a * base.a};
            else if (IsUntagged(glyph.color))
                c = base;
            else
                c = {glyph.color.r, glyph.color.g, glyph.color.b, glyph.color.a * base.a};
            mesh.Use(texture, mat);
            mesh.AddRect(quad, uv, c);
            // Bold is a second copy one font pixel to the right, made in each pass so that shadow
            // and outline thicken as well.
            if (glyph.bold) mesh.AddRect({quad.x + scale, quad.y, quad.width, quad.height}, uv, c);
        }
    }
}

}  // namespace engine
