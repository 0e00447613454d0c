/*
 * Turns a sprite or a flat colour into mesh geometry for a rectangle. Populate picks the texture
 * and UVs, then adds a single rectangle, up to nine border cells, a cut-off strip or a fan. Fills
 * cut position and UV by the same fractions, so the picture is uncovered rather than squeezed.
 * UnitsPerSpritePixel supplies the scale for both the sliced borders and the native size.
 */
#include "engine/ui/ui_image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

constexpr Rect kWholeUv{0, 0, 1, 1};

// The part of r that keeps the aspect ratio, placed by the pivot like the rectangle itself.
Rect FitAspect(Rect r, float aspect, Vec2 pivot) {
    // Populate passes an aspect of 0 for a sprite without height; returning r unchanged also
    // avoids dividing by zero below.
    if (aspect <= 0 || r.width <= 0 || r.height <= 0) return r;
    // Too wide for the sprite: a 200x100 rectangle with aspect 1 and pivot 0.5 becomes 100 wide
    // and moves right by 50.
    if (r.width / r.height > aspect) {
        const float width = r.height * aspect;
        r.x += (r.width - width) * pivot.x;
        r.width = width;
    } else {
        const float height = r.width / aspect;
        r.y += (r.height - height) * pivot.y;
        r.height = height;
    }
    return r;
}

Vec2 Lerp2(const Rect& r, Vec2 t) {
    return {r.x + r.width * t.x, r.y + r.height * t.y};
}

// The boundary point of the square -1..1 in the direction of angle (radians, 0 = right, counter-clockwise).
Vec2 SquareEdge(float angle) {
    const Vec2 d{std::cos(angle), std::sin(angle)};
    // Stretches the direction until its larger component is 1: at 45 degrees (0.707, 0.707)
    // becomes the corner (1, 1). Sine and cosine are never both zero, so the division holds.
    const float t = 1.f / std::max(std::abs(d.x), std::abs(d.y));
    return d * t;
}

// The filled part of a radial fill as a fan in the unit square (0..1), centre first.
std::vector<Vec2> RadialFan(float amount, FillOrigin origin, bool clockwise) {
    float start = 0;
    switch (origin) {
        case FillOrigin::Right:
            start = 0;
            break;
        case FillOrigin::Top:
            start = kPi / 2;
            break;
        case FillOrigin::Left:
            start = kPi;
            break;
        case FillOrigin::Bottom:
            start = -kPi / 2;
            break;
    }
    // Angles grow counter-clockwise, so a clockwise sweep is negative.
    const float sweep = 2 * kPi * amount * (clockwise ? -1.f : 1.f);
    std::vector<Vec2> points{{0.5f, 0.5f}};
    const auto add = [&](float angle) { points.push_back(SquareEdge(angle) * 0.5f + Vec2(0.5f)); };
    add(start);
    // The square's corners strictly inside the sweep, in sweep order, keep its outline exact.
    const float step = kPi / 2;
    // Corners lie at kPi / 4 + k * step. From Top, (kPi / 2 - kPi / 4) / step is 0.5: clockwise
    // starts at k = 0, the upper right corner, counter-clockwise at k = 1, the upper left.
    const float first =
        clockwise ? std::floor((start - kPi / 4) / step) : std::ceil((start - kPi / 4) / step);
    // Half a fill from Top sweeps kPi: corners at kPi / 4 and 3 kPi / 4 of travel are added and
    // the one at 5 kPi / 4 ends the loop, giving five points with the centre, start and end.
    for (float k = first;; k += clockwise ? -1.f : 1.f) {
        const float corner = kPi / 4 + k * step;
        const float travelled = clockwise ? start - corner : corner - start;
        if (travelled <= 0) continue;
        if (travelled >= std::abs(sweep)) break;
        add(corner);
    }
    add(start + sweep);
    return points;
}

}  // namespace

void UiImage::SetSprite(const Sprite* newSprite) {
    if (newSprite)
        sprite = *newSprite;
    else
        sprite.reset();
}

float UiImage::UnitsPerSpritePixel() const {
    if (!sprite || sprite->pixelsPerUnit <= 0 || pixelsPerUnitMultiplier <= 0) return 1;
    const Canvas* canvas = GetCanvas();
    // Without a canvas the reference is 16, so a sprite of 32 pixels per unit then gets 0.5 units
    // per pixel at multiplier 1.
    const float reference = canvas ? canvas->RootCanvas().referencePixelsPerUnit : 16.f;
    return reference / (sprite->pixelsPerUnit * pixelsPerUnitMultiplier);
}

void UiImage::SetNativeSize() {
    if (!sprite) return;
    RectTransform& rt = GetRectTransform();
    const float unit = UnitsPerSpritePixel();
    // With both anchors at one point, sizeDelta is the whole size and no longer adds to a
    // stretched span.
    rt.anchorMax = rt.anchorMin;
    rt.sizeDelta = Vec2(sprite->rect.width, sprite->rect.height) * unit;
}

void UiImage::Populate(UiMesh& mesh) {
    const RectTransform& rt = GetRectTransform();
    Rect r = rt.LocalRect();
    const Color c = DrawColor();
    const Texture* texture = sprite ? sprite->texture.Get() : nullptr;
    const Rect uv = sprite && texture ? sprite->UvRect() : kWholeUv;
    mesh.Use(texture, MaterialForRendering());
    const float aspect = sprite && sprite->rect.height > 0 ? sprite->rect.width / sprite->rect.height : 0;

    switch (type) {
        case ImageType::Simple: {
            if (preserveAspect && sprite) r = FitAspect(r, aspect, rt.pivot);
            mesh.AddRect(r, uv, c);
            return;
        }
        case ImageType::Sliced: {
            // Slicing needs a border, and a texture whose size turns that border into UVs;
            // otherwise one plain rectangle is drawn.
            if (!sprite || !texture || sprite->border == Vec4(0)) {
                mesh.AddRect(r, uv, c);
                return;
            }
            const float unit = UnitsPerSpritePixel();
            // Borders in canvas units, shrunk together when the rectangle is smaller than both sides.
            Vec4 b = sprite->border * unit;  // left, bottom, right, top
            // Borders of 12 and 12 in a width of 16 are scaled by 16 / 24 to 8 each, so they meet
            // instead of overlapping.
            const float sx = b.x + b.z > r.width && b.x + b.z > 0 ? r.width / (b.x + b.z) : 1.f;
            const float sy = b.y + b.w > r.height && b.y + b.w > 0 ? r.height / (b.y + b.w) : 1.f;
            b.x *= sx;
            b.z *= sx;
            b.y *= sy;
            b.w *= sy;
            const float xs[4] = {r.x, r.x + b.x, r.XMax() - b.z, r.XMax()};
            const float ys[4] = {r.y, r.y + b.y, r.YMax() - b.w, r.YMax()};
            const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
            // UV borders come from the unscaled sprite pixels: 8 pixels of a 64 wide texture are
            // 0.125, however large the border is drawn.
            const Vec4 ub{sprite->border.x / tw, sprite->border.y / th, sprite->border.z / tw,
                          sprite->border.w / th};
            const float us[4] = {uv.x, uv.x + ub.x, uv.XMax() - ub.z, uv.XMax()};
            const float vs[4] = {uv.y, uv.y + ub.y, uv.YMax() - ub.w, uv.YMax()};
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i) {
                    if (i == 1 && j == 1 && !fillCenter) continue;
                    // A side without a border, or a middle squeezed out by the shrinking above,
                    // has no area and adds no geometry.
                    if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
                    mesh.AddRect({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                                 {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, c);
                }
            return;
        }
        case ImageType::Filled: {
            if (preserveAspect && sprite) r = FitAspect(r, aspect, rt.pivot);
            const float amount = std::clamp(fillAmount, 0.f, 1.f);
            if (amount <= 0) return;
            if (fillMethod == FillMethod::Radial360) {
                // A full turn would start and end the fan at the same point, so the plain
                // rectangle replaces it.
                if (amount >= 1) {
                    mesh.AddRect(r, uv, c);
                    return;
                }
                const std::vector<Vec2> unit = RadialFan(amount, fillOrigin, fillClockwise);
                std::vector<Vec2> points, uvs;
                for (Vec2 t : unit) {
                    points.push_back(Lerp2(r, t));
                    uvs.push_back(Lerp2(uv, t));
                }
                mesh.AddFan(points, uvs, c);
                return;
            }
            Rect part = r, partUv = uv;
            if (fillMethod == FillMethod::Horizontal) {
                // A quarter fill from the right of a 200 wide rectangle is 50 wide and starts at
                // 150, with the last quarter of the UVs. Any origin but Right fills from the left.
                part.width = r.width * amount;
                partUv.width = uv.width * amount;
                if (fillOrigin == FillOrigin::Right) {
                    part.x = r.XMax() - part.width;
                    partUv.x = uv.XMax() - partUv.width;
                }
            } else {
                part.height = r.height * amount;
                partUv.height = uv.height * amount;
                if (fillOrigin == FillOrigin::Top) {
                    part.y = r.YMax() - part.height;
                    partUv.y = uv.YMax() - partUv.height;
                }
            }
            mesh.AddRect(part, partUv, c);
            return;
        }
    }
}

}  // namespace engine
