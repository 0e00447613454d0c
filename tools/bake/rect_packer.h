#pragma once
// Packs rectangles into the smallest power-of-two page that holds them all (MaxRects, best short side fit).

#include <optional>
#include <span>
#include <vector>

namespace bake {

struct RectSize {
    int width = 0, height = 0;
};

struct PackedRect {
    int x = 0, y = 0, width = 0, height = 0;  // origin at the top-left of the page
};

struct Packing {
    int width = 0, height = 0;      // powers of two
    std::vector<PackedRect> rects;  // in the order of the input sizes
};

// Places every size on one page with at least `gap` pixels between any two rectangles. Tries pages in
// order of area (squarer first, then wider) up to `maxSide`; empty when nothing up to that size fits.
// The result depends only on the input, never on timing or addresses.
std::optional<Packing> PackRects(std::span<const RectSize> sizes, int gap, int maxSide = 4096);

}  // namespace bake
