/*
 * Pins down how ParseRichText splits markup into visible characters and one style for each, and
 * how ParseColor reads a single colour value. In the table test the markup is decoded from UTF-8
 * first, so styles are matched to code points rather than bytes. Expected colours are written as a
 * string of letters, which Colors turns into the values to compare.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

#include "engine/text/utf8.h"

namespace engine {
namespace {

const Color kBase = Color::White();
const Color kRed = Color::Hex(0xFF0000);
// The alpha is not full, so the tag #12808040 is checked down to its last two digits.
const Color kTeal = Color::Rgba8(0x12, 0x80, 0x80, 0x40);

// Colours written one letter per character: w base, r red, t teal.
std::vector<Color> Colors(std::string_view letters) {
    std::vector<Color> out;
    for (char c : letters) out.push_back(c == 'r' ? kRed : c == 't' ? kTeal : kBase);
    return out;
}

TEST(RichText, StripsKnownTagsAndColoursTheRightCharacters) {
    const struct {
        std::string_view markup;
        std::string_view text;
        std::string_view colors;
    } cases[] = {
        {"a<color=#FF0000>bc</color>d", "abcd", "wrrw"},
        {"<color=red>x<color=#12808040>yz</color>w</color>!", "xyzw!", "rttrw"},
        {"<COLOR=Red>A</COLOR>", "A", "r"},
        {"<color=\"#ff0000\">q</color>", "q", "r"},
        {"<b>bold</b> <size=32>big</size>", "bold big", "wwwwwwww"},
        {"<color=#ff0000>open to the end", "open to the end", "rrrrrrrrrrrrrrr"},
        // Passed through as written:
        {"<i>x</i>", "<i>x</i>", "wwwwwwww"},
        {"<color=nope>x", "<color=nope>x", "wwwwwwwwwwwww"},
        {"</color>x", "</color>x", "wwwwwwwww"},
        {"a < b > c", "a < b > c", "wwwwwwwww"},
        {"<<b>x</b>", "<x", "ww"},
        {"<color=#F00>x", "<color=#F00>x", "wwwwwwwwwwwww"},
    };
    for (const auto& [markup, text, colors] : cases) {
        const StyledText styled = ParseRichText(DecodeUtf8(markup), kBase, 16);
        EXPECT_EQ(EncodeUtf8(styled.text), text) << markup;
        ASSERT_EQ(styled.styles.size(), styled.text.size()) << markup;
        const auto expected = Colors(colors);
        // The second bound keeps a letter string longer than the text from indexing past the
        // styles.
        for (size_t i = 0; i < expected.size() && i < styled.styles.size(); ++i)
            EXPECT_EQ(styled.styles[i].color, expected[i]) << markup << " at " << i;
    }
}

TEST(RichText, BoldAndSizeFollowTheirTags) {
    const StyledText styled = ParseRichText(U"a<b>b<size=32>c<size=50%>d</size></size></b>e", kBase, 16);
    ASSERT_EQ(styled.text, U"abcde");
    // Sizes are multiples of the base size 16, so 32 gives 2. A percentage also refers to the
    // base, not to the enclosing tag: 50% inside size 32 gives 0.5, not 1.
    const float sizes[] = {1, 1, 2, 0.5f, 1};
    const bool bold[] = {false, true, true, true, false};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(styled.styles[i].size, sizes[i]) << i;
        EXPECT_EQ(styled.styles[i].bold, bold[i]) << i;
    }
}

TEST(RichText, ParsesColourValues) {
    EXPECT_EQ(ParseColor(U"#FF000080"), Color::Rgba8(255, 0, 0, 128));
    EXPECT_EQ(ParseColor(U"yellow"), Color::Hex(0xFFFF00));
    EXPECT_EQ(ParseColor(U"#GG0000"), std::nullopt);
    EXPECT_EQ(ParseColor(U"#12345"), std::nullopt);
}

}  // namespace
}  // namespace engine
