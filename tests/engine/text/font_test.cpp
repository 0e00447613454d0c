/*
 * Checks how a font built from an ordered list of face files measures, picks and draws its glyphs.
 * The fixture-based tests use ready-made fonts to check cell metrics and which face supplies a
 * character. The plain tests load their own fonts, to watch glyphs being cached in a small atlas
 * and to see what a face that cannot be opened does to the log and the result. Tests that need
 * Unifont's files skip, or leave out that part, when it is not installed.
 */
#include "engine/text/font.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/log.h"
#include "unifont.h"

namespace engine {
namespace {

using test::UnifontTest;

TEST_F(UnifontTest, HasThePixelGridMetrics) {
    EXPECT_EQ(font->PixelSize(), 16);
    EXPECT_EQ(font->LineHeight(), 16);
    EXPECT_GT(font->Ascent(), font->Descent());
    // Half-width and full-width cells; ink stays inside the line.
    const struct {
        char32_t c;
        int advance;
    } cases[] = {{U'A', 8},   {U'é', 8},   {U'중', 16},        {U'中', 16},
                 {U'あ', 16}, {U'！', 16}, {U'\U0001F3B5', 16}};
    for (const auto& [c, advance] : cases) {
        const Glyph& glyph = font->GetGlyph(c);
        EXPECT_FALSE(glyph.missing) << static_cast<unsigned>(c);
        EXPECT_EQ(glyph.advance, advance) << static_cast<unsigned>(c);
        EXPECT_TRUE(glyph.region) << static_cast<unsigned>(c);
        EXPECT_LE(glyph.bearingY, font->Ascent());
        // bearingY is the height of the ink's top above the baseline, so this is its bottom edge.
        // Descent is a positive distance below the baseline, hence the minus sign.
        EXPECT_GE(glyph.bearingY - glyph.height, -font->Descent());
        EXPECT_LE(glyph.bearingX + glyph.width, glyph.advance);
    }
}

TEST_F(UnifontTest, TakesEachCharacterFromTheFirstFaceThatHasIt) {
    EXPECT_TRUE(font->HasGlyph(U'\U0001F3B5')) << "only the upper-plane face has it";
    EXPECT_FALSE(font->HasGlyph(U'\U000E01F0'));
    // A character no face has still yields a usable glyph, flagged as missing, so callers need no
    // null check.
    const Glyph& missing = font->GetGlyph(U'\U000E01F0');
    EXPECT_TRUE(missing.missing);
    EXPECT_GT(missing.advance, 0) << "the placeholder still takes room";
}

TEST_F(UnifontTest, DrawsJapaneseKanjiFromTheJapaneseFace) {
    // The two faces draw this ideograph differently; the fallback order decides which one shows.
    const Glyph& chinese = font->GetGlyph(U'骨');
    const Glyph& japanese = japaneseFont->GetGlyph(U'骨');
    // Compares only the ink boxes, not the pixels; one differing measure is enough to show that
    // the fonts chose different faces.
    EXPECT_TRUE(chinese.width != japanese.width || chinese.height != japanese.height ||
                chinese.bearingX != japanese.bearingX);
}

TEST(Font, RasterisesOnceIntoAMonochromeAtlas) {
    if (!test::HaveUnifont()) GTEST_SKIP() << "Unifont is not installed";
    // A 64-texel page has room for sixteen full 16-pixel cells, so the forty ideographs below
    // spill onto further pages.
    auto font = Font::Load(test::UnifontFaces(), {.pixelSize = 16, .atlasPageSize = 64});
    ASSERT_TRUE(font);
    std::vector<AtlasRegion> regions;
    for (char32_t c = U'一'; c < U'一' + 40; ++c) regions.push_back(*font->GetGlyph(c).region);
    // Read once all forty are drawn. Asking for the fourth again must return the same region and
    // leave this number alone, which shows that it came from the cache.
    const std::uint64_t version = font->Atlas().Version();
    EXPECT_EQ(*font->GetGlyph(U'一' + 3).region, regions[3]);
    EXPECT_EQ(font->Atlas().Version(), version) << "a cached glyph is not drawn again";
    EXPECT_EQ(font->GetGlyph(U' ').region, std::nullopt) << "a space has no ink";

    const auto& pages = font->Atlas().Pages();
    EXPECT_GT(pages.size(), 1u) << "40 ideographs overflow a 64-texel page";
    for (const auto& page : pages) {
        const std::set<std::uint8_t> values(page.pixels.begin(), page.pixels.end());
        // The sets must be equal, so each page has to contain both empty and inked texels and no
        // grey between them.
        EXPECT_TRUE(values == std::set<std::uint8_t>({0, 255})) << "crisp pixels only";
    }
}

TEST(Font, LogsTheFaceItCannotOpen) {
    // The echo setting is global to the log, so it is turned back on at the end for the tests that
    // follow.
    Log::SetEcho(false);
    Log::Clear();
    const int errors = Log::Count(LogLevel::Error);
    EXPECT_FALSE(Font::Load({"no/such/face.otf"}));
    // Only a rise is required, since a failed load may log more than one error.
    EXPECT_GT(Log::Count(LogLevel::Error), errors);
    bool named = false;
    for (const auto& entry : Log::Entries())
        named |= entry.message.find("no/such/face.otf") != std::string::npos;
    EXPECT_TRUE(named);

    if (test::HaveUnifont()) {
        // The bad face comes first here, so loading has to carry on past it to reach the good one.
        auto font = Font::Load({"no/such/face.otf", test::UnifontFaces().front()});
        EXPECT_TRUE(font) << "a missing fallback does not stop the others";
    }
    Log::SetEcho(true);
}

}  // namespace
}  // namespace engine
