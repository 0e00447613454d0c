/*
 * Bakes small sprite sources held as strings into an atlas and checks both halves of the result:
 * the page's pixels and the JSON that says where the sprites lie. Build turns the sources into a
 * Built, and Pixels looks a sprite up in the JSON and reads that rectangle from the image, so a
 * wrong position shows up as wrong colours. The colour constants have to match the entries of
 * TestPalette.
 */
#include "bake/atlas.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "bake_fixture.h"

namespace bake {
namespace {

using testing::Joined;
using testing::TestPalette;

struct Built {
    Atlas atlas;
    nlohmann::json json;

    // The pixels of one sprite, row by row from the top, as palette-free colours.
    std::vector<Rgba> Pixels(const std::string& sprite) const {
        // The name must be a key in the JSON: operator[] on a const object adds nothing and has no
        // fallback.
        const auto& rect = json["sprites"][sprite];
        std::vector<Rgba> pixels;
        for (int y = 0; y < rect["h"].get<int>(); ++y)
            for (int x = 0; x < rect["w"].get<int>(); ++x)
                pixels.push_back(atlas.image.At(rect["x"].get<int>() + x, rect["y"].get<int>() + y));
        return pixels;
    }
};

// Reports a failed bake with EXPECT, because the ASSERT macros only work in functions that return
// void.
Built Build(std::vector<SpriteSourceFile> files) {
    Diagnostics errors;
    std::optional<Atlas> atlas = BuildAtlas("x", files, TestPalette(), errors);
    EXPECT_TRUE(atlas) << Joined(errors);
    if (!atlas) return {};
    return {*atlas, nlohmann::json::parse(atlas->json)};
}

constexpr Rgba kInk{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255},
    kGreen{0, 255, 0, 255}, kNone{};

TEST(Atlas, PaletteSwapKeepsTheGridAndChangesTheColours) {
    const Built built = Build({
        {"art/x/hero.px", "frame a\n  kr.\n  rbw\n\nframe b\n  rr\n"},
        // Pairs apply together, so r and b trade places; the rest of the palette stays.
        {"art/x/hero_alt.px", "like hero\nremap r=b b=r w=.\n"},
    });
    EXPECT_EQ(built.Pixels("hero/a"), (std::vector<Rgba>{kInk, kRed, kNone, kRed, kBlue, kWhite}));
    // "kr." over "rbw" becomes "kb." over "br.": the w=. pair turns white into a clear cell.
    EXPECT_EQ(built.Pixels("hero_alt/a"), (std::vector<Rgba>{kInk, kBlue, kNone, kBlue, kRed, kNone}));
    EXPECT_EQ(built.Pixels("hero_alt/b"), (std::vector<Rgba>{kBlue, kBlue}));
}

TEST(Atlas, CopiesMirrorAndScaleTheirPivotAndBorder) {
    const Built built = Build({{"art/x/arrow.px", R"(pivot 1 0
border 1 0 0 2

frame right
  kr.
  .gb
  ..w

frame left = right flip x
frame down = right flip y scale 2
)"}});
    // The rows "kr.", ".gb", "..w" read ".rk", "bg.", "w.." once mirrored.
    EXPECT_EQ(built.Pixels("arrow/left"),
              (std::vector<Rgba>{kNone, kRed, kInk, kBlue, kGreen, kNone, kWhite, kNone, kNone}));
    const auto& right = built.json["sprites"]["arrow/right"];
    const auto& left = built.json["sprites"]["arrow/left"];
    const auto& down = built.json["sprites"]["arrow/down"];
    EXPECT_NEAR(right["pivot"][0].get<double>(), 1.0 / 3, 1e-5);
    // Mirroring measures the pivot from the other side: 1 of 3 pixels becomes 2 of 3.
    EXPECT_NEAR(left["pivot"][0].get<double>(), 2.0 / 3, 1e-5);
    EXPECT_EQ(left["border"], nlohmann::json({0, 0, 1, 2}));
    EXPECT_EQ(down["w"], 6);
    EXPECT_EQ(down["pivot"][1], 1);
    // Flip y swaps the second and fourth border values, 1 0 0 2 to 1 2 0 0, and scale 2 then
    // doubles them.
    EXPECT_EQ(down["border"], nlohmann::json({2, 4, 0, 0}));
    EXPECT_EQ(built.Pixels("arrow/down")[0], kNone);  // the top-left of the flipped grid, "..w" row
    EXPECT_EQ(built.Pixels("arrow/down")[4], kWhite);
}

TEST(Atlas, NamesSpritesAndClipsByFile) {
    const Built built = Build({
        {"art/x/coin.px",
         "pivot bottom\nppu 8\nframe a\n  y\n\nframe b\n  w\n\nclip spin 10 once a b*2\nevent spin 2 Ding\n"},
        {"art/x/dot.px", "frame\n  k\n"},
    });
    const auto& json = built.json;
    EXPECT_EQ(json["name"], "x");
    EXPECT_EQ(json["width"].get<int>() & (json["width"].get<int>() - 1), 0);
    EXPECT_EQ(json["sprites"].size(), 3u);
    EXPECT_TRUE(json["sprites"].contains("dot"));
    EXPECT_EQ(json["sprites"]["coin/a"]["pivot"], nlohmann::json({0.5, 0}));
    EXPECT_EQ(json["sprites"]["coin/a"]["ppu"], 8);
    EXPECT_EQ(json["sprites"]["dot"]["ppu"], 16);
    // The event's frame counts from 0 in the expanded list, so 2 is the second coin/b.
    EXPECT_EQ(json["clips"]["coin/spin"], nlohmann::json::parse(R"({"fps":10,"loop":false,
        "frames":["coin/a","coin/b","coin/b"],"events":[{"frame":2,"name":"Ding"}]})"));
}

TEST(Atlas, EdgesAreExtrudedAndNeighboursKeptApart) {
    const Built built =
        Build({{"art/x/a.px", "frame\n  rb\n  gw\n"}, {"art/x/b.px", "frame\n  kkk\n  kkk\n"}});
    for (const char* name : {"a", "b"}) {
        const auto& rect = built.json["sprites"][name];
        const int x0 = rect["x"], y0 = rect["y"], w = rect["w"], h = rect["h"];
        // The loops below read one pixel outside the rectangle, so it must start at least one
        // pixel into the page.
        ASSERT_GE(x0, 1);
        ASSERT_GE(y0, 1);
        for (int y = -1; y <= h; ++y)
            for (int x = -1; x <= w; ++x) {
                // Clamping finds the nearest pixel inside the sprite, so the ring around it,
                // corners included, must repeat the sprite's own edge.
                const Rgba edge =
                    built.atlas.image.At(x0 + std::clamp(x, 0, w - 1), y0 + std::clamp(y, 0, h - 1));
                EXPECT_EQ(built.atlas.image.At(x0 + x, y0 + y), edge) << name << " at " << x << "," << y;
            }
    }
    // Every opaque pixel belongs to one sprite's extruded area; the rest of the page stays clear.
    int opaque = 0;
    for (const Rgba& pixel : built.atlas.image.pixels) opaque += pixel.a != 0;
    // The 2x2 sprite grows to 4x4 and the 3x2 one to 5x4, 36 pixels together; overlapping rings
    // would give fewer.
    EXPECT_EQ(opaque, 4 * 4 + 5 * 4);
}

}  // namespace
}  // namespace bake
