/*
 * Finds a power-of-two page for a set of rectangles by trying candidate pages from small to large.
 * PackRects fixes the order of the rectangles and the list of pages, and PackOnPage then fills one
 * page from scratch, giving up at the first rectangle that does not fit. MaxRectsPage tracks the
 * free space: Insert picks a spot and Split cuts it out of the free areas. Rectangles are not
 * rotated.
 */
#include "bake/rect_packer.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <numeric>

namespace bake {
namespace {

// Touching edges count as inside for Contains but not as an overlap for Overlaps, so neighbours
// may share an edge. Two equal areas contain each other.
struct Area {
    int x, y, w, h;
    bool Contains(const Area& o) const {
        return o.x >= x && o.y >= y && o.x + o.w <= x + w && o.y + o.h <= y + h;
    }
    bool Overlaps(const Area& o) const {
        return o.x < x + w && x < o.x + o.w && o.y < y + h && y < o.y + o.h;
    }
};

// The free space of one page as maximal (possibly overlapping) rectangles.
class MaxRectsPage {
public:
    MaxRectsPage(int width, int height) { free_.push_back({0, 0, width, height}); }

    // Picks the free area whose smaller leftover is least, then the one whose larger leftover is
    // least, then the earliest. For a 4x4 rectangle, a 10x5 space (leftovers 6 and 1) beats a 6x6
    // one (2 and 2).
    std::optional<Area> Insert(int w, int h) {
        const Area* best = nullptr;
        int bestShort = INT_MAX, bestLong = INT_MAX;
        for (const Area& space : free_) {
            if (space.w < w || space.h < h) continue;
            const int leftW = space.w - w, leftH = space.h - h;
            const int shortSide = std::min(leftW, leftH), longSide = std::max(leftW, leftH);
            if (shortSide < bestShort || (shortSide == bestShort && longSide < bestLong)) {
                best = &space;
                bestShort = shortSide;
                bestLong = longSide;
            }
        }
        if (!best) return std::nullopt;
        // Copied before Split, which replaces free_ and leaves `best` dangling.
        const Area placed{best->x, best->y, w, h};
        Split(placed);
        return placed;
    }

private:
    void Split(const Area& used) {
        std::vector<Area> next;
        for (const Area& space : free_) {
            if (!space.Overlaps(used)) {
                next.push_back(space);
                continue;
            }
            // Up to four strips remain around the used part, each spanning the full height or
            // width of the space. Taking 4x3 from the corner of a 10x10 space leaves {4, 0, 6, 10}
            // and {0, 3, 10, 7}, which overlap each other.
            if (used.x > space.x) next.push_back({space.x, space.y, used.x - space.x, space.h});
            if (used.x + used.w < space.x + space.w)
                next.push_back({used.x + used.w, space.y, space.x + space.w - used.x - used.w, space.h});
            if (used.y > space.y) next.push_back({space.x, space.y, space.w, used.y - space.y});
            if (used.y + used.h < space.y + space.h)
                next.push_back({space.x, used.y + used.h, space.w, space.y + space.h - used.y - used.h});
        }
        // Drop areas inside others; of two equal areas the first stays.
        std::vector<Area> kept;
        for (std::size_t i = 0; i < next.size(); ++i) {
            bool inside = false;
            // Without the j < i test, two equal areas would each remove the other and their space
            // would be lost.
            for (std::size_t j = 0; j < next.size() && !inside; ++j)
                inside = i != j && next[j].Contains(next[i]) && (!next[i].Contains(next[j]) || j < i);
            if (!inside) kept.push_back(next[i]);
        }
        free_ = std::move(kept);
    }

    std::vector<Area> free_;
};

std::optional<std::vector<PackedRect>> PackOnPage(std::span<const RectSize> sizes,
                                                  std::span<const std::size_t> order, int width, int height,
                                                  int gap) {
    // Each rectangle claims `gap` extra pixels on its right and bottom; the page grows by the same so
    // that the last column and row may reach its edge.
    MaxRectsPage page(width + gap, height + gap);
    std::vector<PackedRect> rects(sizes.size());
    for (std::size_t i : order) {
        std::optional<Area> area = page.Insert(sizes[i].width + gap, sizes[i].height + gap);
        if (!area) return std::nullopt;
        // Stored by input index, not packing order, and without the gap.
        rects[i] = {area->x, area->y, sizes[i].width, sizes[i].height};
    }
    return rects;
}

}  // namespace

std::optional<Packing> PackRects(std::span<const RectSize> sizes, int gap, int maxSide) {
    long long area = 0;
    // Starting at 1 gives an empty input a 1x1 page with no rectangles.
    int widest = 1, tallest = 1;
    for (const RectSize& size : sizes) {
        area += static_cast<long long>(size.width + gap) * (size.height + gap);
        widest = std::max(widest, size.width);
        tallest = std::max(tallest, size.height);
    }
    // Big first: long side, then area, then input order, so equal inputs give equal pages.
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const RectSize &l = sizes[a], &r = sizes[b];
        const int longL = std::max(l.width, l.height), longR = std::max(r.width, r.height);
        if (longL != longR) return longL > longR;
        return l.width * l.height > r.width * r.height;
    });

    std::vector<std::pair<int, int>> pages;
    // The area test, gaps included, only discards pages that cannot work; one that passes may
    // still fail in PackOnPage.
    for (int w = 1; w <= maxSide; w *= 2)
        for (int h = 1; h <= maxSide; h *= 2)
            if (w >= widest && h >= tallest && static_cast<long long>(w + gap) * (h + gap) >= area)
                pages.emplace_back(w, h);
    // Pages of area 64 come as 8x8, 16x4, 4x16 and so on. No two different pages compare equal, so
    // the unstable sort still gives one fixed order.
    std::sort(pages.begin(), pages.end(), [](auto a, auto b) {
        const long long areaA = 1LL * a.first * a.second, areaB = 1LL * b.first * b.second;
        if (areaA != areaB) return areaA < areaB;
        if (std::abs(a.first - a.second) != std::abs(b.first - b.second))
            return std::abs(a.first - a.second) < std::abs(b.first - b.second);
        return a.first > b.first;
    });
    for (auto [w, h] : pages)
        if (auto rects = PackOnPage(sizes, order, w, h, gap)) return Packing{w, h, std::move(*rects)};
    return std::nullopt;
}

}  // namespace bake
