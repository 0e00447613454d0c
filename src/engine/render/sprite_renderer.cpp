/*
 * Turns a sprite into textured quads and submits them to the transparent list. LocalQuads does the
 * geometry for the three draw modes in local space, with the pivot at the origin, and applies the
 * flips last. GetBounds and Render both start from its result, so the bounds match what is drawn.
 * Nothing is cached: each call builds the quads anew from the current fields.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/render_queue.h"
#include "engine/render/texture.h"

namespace engine {

namespace {
// One quad from local corners and uv corners.
void AddQuad(std::vector<DrawVertex>& out, Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, Color color) {
    // Dropping empty quads lets the sliced mode run its full 3 x 3 grid: with no borders the outer
    // rows and columns have no extent and one quad remains.
    if (p1.x - p0.x <= 0 || p1.y - p0.y <= 0) return;
    out.push_back({{p0.x, p0.y, 0}, {uv0.x, uv0.y}, color});
    out.push_back({{p1.x, p0.y, 0}, {uv1.x, uv0.y}, color});
    out.push_back({{p1.x, p1.y, 0}, {uv1.x, uv1.y}, color});
    out.push_back({{p0.x, p1.y, 0}, {uv0.x, uv1.y}, color});
}
}  // namespace

Material* SpriteRenderer::DefaultMaterial() const {
    return DefaultMaterials::Sprite();
}

std::vector<DrawVertex> SpriteRenderer::LocalQuads() const {
    std::vector<DrawVertex> out;
    if (!sprite || !sprite->texture) return out;
    const Sprite& s = *sprite;
    const Rect uv = s.UvRect();
    const float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 1;
    const Vec2 natural = s.Size();
    const Vec2 area = drawMode == SpriteDrawMode::Simple ? natural : glm::max(size, Vec2(0));
    // Puts the pivot at the local origin: a centred pivot on a 2 x 1 area starts the quads at (-1,
    // -0.5).
    const Vec2 origin = -s.pivot * area;

    if (drawMode == SpriteDrawMode::Simple) {
        AddQuad(out, origin, origin + area, {uv.x, uv.y}, {uv.XMax(), uv.YMax()}, color);
    } else if (drawMode == SpriteDrawMode::Sliced) {
        // Border widths in units, shrunk together when they do not fit the area.
        float l = s.border.x / ppu, b = s.border.y / ppu, r = s.border.z / ppu, t = s.border.w / ppu;
        // With l = r = 3 in an area 4 wide, k is 2/3 and each side becomes 2, leaving no width for
        // the middle column.
        if (l + r > area.x && l + r > 0) {
            const float k = area.x / (l + r);
            l *= k, r *= k;
        }
        if (b + t > area.y && b + t > 0) {
            const float k = area.y / (b + t);
            b *= k, t *= k;
        }
        const float xs[4] = {origin.x, origin.x + l, origin.x + area.x - r, origin.x + area.x};
        const float ys[4] = {origin.y, origin.y + b, origin.y + area.y - t, origin.y + area.y};
        // UvRect divided by the texture's size, so this division gives that size back and turns
        // border pixels into uv. The uv borders are not shrunk with l, r, b and t: a squeezed
        // corner still shows its whole picture.
        const float texW = s.rect.width > 0 ? s.rect.width / uv.width : 1;
        const float texH = s.rect.height > 0 ? s.rect.height / uv.height : 1;
        const float us[4] = {uv.x, uv.x + s.border.x / texW, uv.XMax() - s.border.z / texW, uv.XMax()};
        const float vs[4] = {uv.y, uv.y + s.border.y / texH, uv.YMax() - s.border.w / texH, uv.YMax()};
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                AddQuad(out, {xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row]},
                        {us[col + 1], vs[row + 1]}, color);
    } else if (natural.x > 0 && natural.y > 0) {
        // A width of 2.5 tiles needs 3 columns. The small subtraction keeps rounding error from
        // adding a sliver: 3.00005 tiles still give 3 columns, not 4.
        const int columns = static_cast<int>(std::ceil(area.x / natural.x - 1e-4f));
        const int rows = static_cast<int>(std::ceil(area.y / natural.y - 1e-4f));
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < columns; ++col) {
                const Vec2 p0 = origin + Vec2(col, row) * natural;
                const Vec2 p1 = glm::min(p0 + natural, origin + area);
                // In that 2.5 tile row the third tile is cut to half its width, so part.x is 0.5
                // and it shows the left half of the sprite instead of squeezing all of it.
                const Vec2 part = (p1 - p0) / natural;  // 1 for whole tiles
                AddQuad(out, p0, p1, {uv.x, uv.y}, {uv.x + uv.width * part.x, uv.y + uv.height * part.y},
                        color);
            }
        }
    }
    if (flipX || flipY) {
        for (auto& v : out) {
            if (flipX) v.position.x = -v.position.x;
            if (flipY) v.position.y = -v.position.y;
        }
        // Mirroring on one axis turns each quad over; swapping its sides makes it counter-clockwise again.
        if (flipX != flipY) {
            // Whole vertices are swapped, so each uv stays with its corner and the picture stays
            // mirrored. Flipping both axes is a half turn, which keeps the winding and needs no
            // swap.
            for (size_t q = 0; q + 3 < out.size(); q += 4) {
                std::swap(out[q], out[q + 1]);
                std::swap(out[q + 2], out[q + 3]);
            }
        }
    }
    return out;
}

Bounds SpriteRenderer::GetBounds() const {
    const auto quads = LocalQuads();
    // With nothing to draw, the bounds shrink to a point at the object's position.
    if (quads.empty()) return {GetTransform().Position(), Vec3(0)};
    Vec3 lo = quads.front().position, hi = lo;
    for (const auto& v : quads) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    return WorldBounds(Bounds::FromMinMax(lo, hi));
}

void SpriteRenderer::Render(RenderQueue& queue) {
    std::vector<DrawVertex> quads = LocalQuads();
    if (quads.empty()) return;
    const Mat4& m = GetTransform().LocalToWorld();
    // Positions go to world space here, so the batch carries no matrix and sprites with different
    // transforms can share one.
    for (auto& v : quads) v.position = Vec3(m * Vec4(v.position, 1));
    DrawBatch batch;
    // Reading sprite is valid here because LocalQuads returns quads only when a sprite and its
    // texture exist.
    batch.texture = sprite->texture.Get();
    batch.material = SharedMaterial();
    batch.key = queue.KeyFor(*this, GetTransform().Position());
    queue.transparent.SubmitQuads(batch, quads);
}

}  // namespace engine
