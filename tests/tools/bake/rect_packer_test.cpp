/*
 * Packs lists of rectangles and checks what callers rely on: results in input order, sizes
 * unchanged, the gap kept, nothing outside the page, and page sides that are powers of two. Random
 * lists cover the general case, while two small ones cover a page with no room to spare and
 * requests that must be refused.
 */
#include "bake/rect_packer.h"

#include <gtest/gtest.h>

#include <random>

namespace bake {
namespace {

// The test on n comes first because 0 would pass the bit check. For 64, 64 & 63 is 0; for 48, 48 &
// 47 is 32.
bool IsPowerOfTwo(int n) {
    return n > 0 && (n & (n - 1)) == 0;
}

TEST(RectPacker, PlacesManyRandomRectanglesApartAndInside) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        std::mt19937 random(seed);
        // Seed 4 packs 900 tiny rectangles with sides up to 3, where the gap takes up a large
        // share of the page; the others pack 300 of mixed sizes.
        std::uniform_int_distribution<int> side(1, seed == 4 ? 3 : 48);
        std::vector<RectSize> sizes(seed == 4 ? 900 : 300);
        long long area = 0;
        for (RectSize& size : sizes) {
            size = {side(random), side(random)};
            area += static_cast<long long>(size.width) * size.height;
        }
        const int gap = 1;
        std::optional<Packing> packing = PackRects(sizes, gap);
        ASSERT_TRUE(packing) << "seed " << seed;
        EXPECT_TRUE(IsPowerOfTwo(packing->width) && IsPowerOfTwo(packing->height));
        // A loose packer would pick needlessly large pages.
        EXPECT_LE(static_cast<long long>(packing->width) * packing->height, 4 * area) << "seed " << seed;
        ASSERT_EQ(packing->rects.size(), sizes.size());
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const PackedRect& a = packing->rects[i];
            EXPECT_EQ(a.width, sizes[i].width);
            EXPECT_EQ(a.height, sizes[i].height);
            EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= packing->width &&
                        a.y + a.height <= packing->height)
                << "seed " << seed << " rect " << i;
            for (std::size_t j = i + 1; j < sizes.size(); ++j) {
                const PackedRect& b = packing->rects[j];
                // One free axis is enough. With a gap of 1, a rectangle at x 0 that is 4 wide
                // needs its right neighbour at x 5 or more.
                const bool apart = a.x + a.width + gap <= b.x || b.x + b.width + gap <= a.x ||
                                   a.y + a.height + gap <= b.y || b.y + b.height + gap <= a.y;
                ASSERT_TRUE(apart) << "seed " << seed << ": rects " << i << " and " << j << " touch";
            }
        }
    }
}

TEST(RectPacker, FillsAnExactPageAndRefusesWhatCannotFit) {
    // Sixteen 16x16 tiles with no gap fill 64x64 exactly.
    const std::vector<RectSize> tiles(16, RectSize{16, 16});
    std::optional<Packing> packing = PackRects(tiles, 0);
    ASSERT_TRUE(packing);
    // Only the area is fixed, so 128x32 would pass as well.
    EXPECT_EQ(packing->width * packing->height, 64 * 64);

    EXPECT_FALSE(PackRects(std::vector<RectSize>{{4097, 1}}, 1));
    // Four such squares fill 4096x4096, so a fifth would need a larger page.
    EXPECT_FALSE(PackRects(std::vector<RectSize>(5, RectSize{2048, 2048}), 0));
}

}  // namespace
}  // namespace bake
