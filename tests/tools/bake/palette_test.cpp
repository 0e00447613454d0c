/*
 * Parses palette text and checks the colours, names and lookups it gives, then feeds in faulty
 * texts, which must give no palette and one located message each. Indexes returned by Find are
 * what ColourOf and At take.
 */
#include "bake/palette.h"

#include <gtest/gtest.h>

#include "bake_fixture.h"

namespace bake {
namespace {

TEST(Palette, ReadsKeysColoursAndAlpha) {
    Diagnostics errors;
    std::optional<Palette> palette = Palette::Parse(
        "# comment\nk 102030 ink  # trailing\n\nr2 ff000080 half red\n", "palette.txt", errors);
    ASSERT_TRUE(palette) << testing::Joined(errors);
    // Comment lines, blank lines and the built-in kClear do not count as entries.
    ASSERT_EQ(palette->Size(), 2);
    // Six hex digits leave alpha at 255; eight digits set it, as 80 does for r2.
    EXPECT_EQ(palette->ColourOf(*palette->Find("k")), (Rgba{0x10, 0x20, 0x30, 255}));
    EXPECT_EQ(palette->ColourOf(*palette->Find("r2")), (Rgba{255, 0, 0, 0x80}));
    EXPECT_EQ(palette->At(*palette->Find("r2")).name, "half red");
    // Keys match whole: r2 does not answer for r.
    EXPECT_FALSE(palette->Find("r"));
    EXPECT_EQ(palette->ColourOf(kClear).a, 0);
}

TEST(Palette, ReportsEachBadLine) {
    // Lines count from 1. The dot cannot be defined as a key, and three characters are too many
    // for one.
    const struct {
        const char* text;
        int line;
        const char* says;
    } cases[] = {
        {"k 000000\nk ffffff\n", 2, "defined twice"},
        {"k 00000g\n", 1, "bad value"},
        {"k\n", 1, "no RRGGBB"},
        {"w ffffff\n. 000000\n", 2, "not a valid key"},
        {"abc 000000\n", 1, "not a valid key"},
    };
    for (const auto& c : cases) {
        Diagnostics errors;
        EXPECT_FALSE(Palette::Parse(c.text, "palette.txt", errors)) << c.text;
        ASSERT_EQ(errors.size(), 1u) << c.text;
        EXPECT_EQ(errors[0].line, c.line) << c.text;
        EXPECT_NE(errors[0].message.find(c.says), std::string::npos) << errors[0].Text();
    }
}

}  // namespace
}  // namespace bake
