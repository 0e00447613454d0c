/*
 * Packs byte bitmaps into atlas pages and checks that they survive, that changes are reported for
 * the right page, and that unusable input is refused. Filled makes a bitmap of one repeated byte
 * and Holds looks for that byte across the region Add returned. The tests use small pages, so that
 * a few bitmaps are enough to open a second one.
 */
#include "engine/text/glyph_atlas.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Each bitmap is filled with its own byte, so a later placement overwriting an earlier one, or a
// page growth losing texels, shows up as a wrong byte.
std::vector<std::uint8_t> Filled(int width, int height, std::uint8_t value) {
    return std::vector<std::uint8_t>(static_cast<size_t>(width) * height, value);
}

bool Holds(const GlyphAtlas& atlas, const AtlasRegion& r, std::uint8_t value) {
    const AtlasPage& page = atlas.Pages().at(r.page);
    // Bounds come first, so a region reaching past its page fails the test instead of reading
    // outside the pixels.
    if (r.x < 0 || r.y < 0 || r.x + r.width > page.width || r.y + r.height > page.height) return false;
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x)
            if (page.pixels[static_cast<size_t>(y) * page.width + x] != value) return false;
    return true;
}

TEST(GlyphAtlas, KeepsEveryBitmapIntactWhileGrowingAndPaging) {
    GlyphAtlas atlas(64);
    std::vector<std::pair<AtlasRegion, std::uint8_t>> placed;
    for (int i = 0; i < 60; ++i) {
        // Widths run from 4 to 16 and heights from 3 to 16, on cycles of 13 and 14, so no size
        // repeats within the sixty. Bitmap 20 is 11 by 9.
        const int width = 4 + i % 13, height = 3 + i % 14;
        // Starting at 1 keeps a blank, zero texel from passing for bitmap 0.
        const auto value = static_cast<std::uint8_t>(i + 1);
        const auto region = atlas.Add(width, height, Filled(width, height, value));
        ASSERT_TRUE(region) << "bitmap " << i;
        EXPECT_EQ(region->width, width);
        EXPECT_EQ(region->height, height);
        placed.push_back({*region, value});
    }
    // The bitmaps total 5520 texels and a full page holds 4096, so one page cannot be enough.
    EXPECT_GT(atlas.Pages().size(), 1u);
    for (const auto& page : atlas.Pages()) {
        EXPECT_EQ(page.width, 64);
        EXPECT_LE(page.height, 64);
        EXPECT_EQ(page.pixels.size(), static_cast<size_t>(page.width) * page.height);
    }
    // Checked only after the last Add, so damage done by any later placement or growth is seen.
    for (const auto& [region, value] : placed) EXPECT_TRUE(Holds(atlas, region, value)) << int(value);
}

TEST(GlyphAtlas, ReportsChangesPerPage) {
    GlyphAtlas atlas(32);
    // Leaves at most two texels free beside or below it, so the 8 by 8 bitmap must open page 1.
    ASSERT_TRUE(atlas.Add(30, 30, Filled(30, 30, 1)));
    const std::uint64_t firstPageVersion = atlas.Pages().at(0).version;
    EXPECT_TRUE(atlas.Dirty());
    atlas.ClearDirty();
    EXPECT_FALSE(atlas.Dirty());

    const std::uint64_t before = atlas.Version();
    const auto second = atlas.Add(8, 8, Filled(8, 8, 2));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->page, 1);
    EXPECT_TRUE(atlas.Dirty());
    EXPECT_GT(atlas.Version(), before);
    EXPECT_EQ(atlas.Pages().at(0).version, firstPageVersion) << "an untouched page needs no upload";
    // A changed page carries the atlas's latest version, so comparing versions page by page shows
    // which ones to upload.
    EXPECT_EQ(atlas.Pages().at(1).version, atlas.Version());
}

TEST(GlyphAtlas, RefusesWhatCannotFit) {
    GlyphAtlas atlas(32);
    EXPECT_FALSE(atlas.Add(40, 4, Filled(40, 4, 1)));
    EXPECT_FALSE(atlas.Add(4, 4, Filled(2, 2, 1))) << "fewer pixels than the size says";
    EXPECT_FALSE(atlas.Add(0, 4, {}));
    // A refused bitmap must not leave an empty page behind.
    EXPECT_TRUE(atlas.Pages().empty());
}

}  // namespace
}  // namespace engine
