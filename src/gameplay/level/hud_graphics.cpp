/*
 * Turns a line of characters and a scrolling sprite into textured rectangles when the UI asks a
 * graphic to fill its mesh. The digits map each character to a sprite name, measure the whole
 * line, then walk it from left to right. The tiled image cuts its rectangle into pieces along both
 * axes with one shared helper.
 */
#include "gameplay/level/hud_graphics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"

std::string HudDigits::GlyphName(char c) {
    if (c >= '0' && c <= '9') return std::string(1, c);
    switch (c) {
        case 'X':
        case 'x':
            return "x";
        case '%':
            return "percent";
        case '.':
            return "dot";
        default:
            return "";
    }
}

float HudDigits::Width() const {
    if (text.empty()) return 0;
    // The last glyph's full width, the others' advance.
    const engine::Sprite* last = engine::Sprites::Get(font + "/" + GlyphName(text.back()));
    // At an advance of 7, three glyphs whose last is 6 wide span 7 * 2 + 6 = 20 art pixels. A last
    // glyph that can't be found counts as one advance.
    return advance * static_cast<float>(text.size() - 1) + (last ? last->rect.width : advance);
}

void HudDigits::Populate(engine::UiMesh& mesh) {
    const engine::Rect r = GetRectTransform().LocalRect();
    const engine::Color color = DrawColor();
    const float width = Width() * unitsPerPixel;
    // Alignment shares out the spare width: a 40-unit line in a 100-unit rectangle starts 0, 30 or
    // 60 units in for 0, 0.5 and 1.
    float x = r.x + (r.width - width) * alignment;
    for (char c : text) {
        const std::string glyph = GlyphName(c);
        const engine::Sprite* sprite = glyph.empty() ? nullptr : engine::Sprites::Get(font + "/" + glyph);
        if (!sprite || !sprite->texture) {
            if (reported_.find(c) == std::string::npos) {
                reported_ += c;
                engine::Log::Error("HUD font {} has no glyph for '{}'", font, c);
            }
            // A missing glyph still takes its advance, so the characters after it stay where
            // Width() measured them.
            x += advance * unitsPerPixel;
            continue;
        }
        mesh.Use(sprite->texture.Get(), MaterialForRendering());
        mesh.AddRect({x, r.y, sprite->rect.width * unitsPerPixel, sprite->rect.height * unitsPerPixel},
                     sprite->UvRect(), color);
        x += advance * unitsPerPixel;
    }
}

namespace {

// The pieces of [from, to) cut into tiles of `tile` starting at `start` (<= from): each piece's span and
// its share of a tile.
template <typename F>
void ForEachTile(float from, float to, float start, float tile, F&& piece) {
    // With from 0, start -3 and tile 10, the first piece is 0 to 7 and covers the shares 0.3 to 1
    // of its tile.
    for (float x = start; x < to; x += tile) {
        const float a = std::max(x, from), b = std::min(x + tile, to);
        if (b > a) piece(a, b, (a - x) / tile, (b - x) / tile);
    }
}

}  // namespace

void HudTiledImage::Populate(engine::UiMesh& mesh) {
    const engine::Sprite* sprite = engine::Sprites::Get(spriteName);
    // A tile of zero height would keep the vertical loop from ever moving on.
    if (!sprite || !sprite->texture || sprite->rect.width <= 0 || sprite->rect.height <= 0) return;
    const engine::Rect r = GetRectTransform().LocalRect();
    const engine::Rect uv = sprite->UvRect();
    const engine::Color color = DrawColor();
    const float tileW = sprite->rect.width * unitsPerPixel;
    const float tileH = tileVertically ? sprite->rect.height * unitsPerPixel : r.height;
    mesh.Use(sprite->texture.Get(), MaterialForRendering());
    // The first tile starts at or left of the rectangle.
    const float startX = r.x - std::fmod(std::fmod(scroll * unitsPerPixel, tileW) + tileW, tileW);
    // startX lies less than one tile left of the rectangle for negative scrolls too: with 10-unit
    // tiles, -3 units become a shift of 7. Without vertical tiling the outer loop gives one row.
    ForEachTile(r.y, r.YMax(), r.y, tileH, [&](float y0, float y1, float v0, float v1) {
        ForEachTile(r.x, r.XMax(), startX, tileW, [&](float x0, float x1, float u0, float u1) {
            mesh.AddRect(
                {x0, y0, x1 - x0, y1 - y0},
                {uv.x + uv.width * u0, uv.y + uv.height * v0, uv.width * (u1 - u0), uv.height * (v1 - v0)},
                color);
        });
    });
}
