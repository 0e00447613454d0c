/*
 * Lays out text with the real Unifont faces and checks the lines, pages, glyph quads and sizes
 * that come back. Every cell is 8 or 16 pixels wide and a line is 16 high, so expected values can
 * be worked out by hand. Layout takes a font, UTF-8 text and settings; in its result, lines and
 * pages hold inclusive character ranges into the stripped text, and each quad points back to its
 * character, line and page. The fonts are shared by the whole suite through the fixture, which
 * skips the tests when the faces are not installed.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/text/line_breaking.h"
#include "engine/text/utf8.h"
#include "unifont.h"

namespace engine {
namespace {

using test::UnifontTest;

// A box of 20 * kHalf is 160 pixels: twenty Latin letters or ten ideographs.
constexpr float kHalf = 8, kFull = 16, kLine = 16;  // Unifont cells, pixels

struct Sentence {
    const char* language;
    std::string_view utf8;
    bool spaces;  // wraps at spaces only
    // Selects japaneseFont, whose list of faces starts with the Japanese one, instead of font.
    bool japanese;
};

const Sentence kSentences[] = {
    {"English", "The drums roll faster and faster while the storm gathers over the glowing city.", true,
     false},
    {"French", "Les tambours résonnent de plus en plus vite pendant que l'orage gronde sur la ville.", true,
     false},
    {"Spanish", "¿Oyes el ritmo? Los tambores suenan cada vez más rápido mientras llega la tormenta.", true,
     false},
    {"German", "Die Trommeln schlagen immer schneller, während über der Stadt ein Gewitter aufzieht.", true,
     false},
    {"Portuguese", "Os tambores batem cada vez mais rápido enquanto a tempestade se aproxima da cidade.",
     true, false},
    {"Korean",
     "폭풍이 도시 위로 몰려오는 동안 북소리는 점점 더 빨라집니다. 리듬에 맞춰 모든 음표를 누르세요!", true,
     false},
    {"Simplified Chinese", "鼓声越来越快，暴风雨正在城市上空聚集。跟着节奏，按下每一个音符！", false, false},
    {"Traditional Chinese", "鼓聲越來越快，暴風雨正在城市上空聚集。跟著節奏，按下每一個音符！", false, false},
    {"Japanese",
     "太鼓の音がだんだん速くなり、嵐が街の上に集まってくる。リズムに合わせて、すべての音符を押そう！", false,
     true},
};

// Every character belongs to exactly one line, in order.
void ExpectLinesCoverTheText(const TextLayout& layout, const std::string& context) {
    // The first character that no line has claimed yet. Since lastChar is inclusive, the next line
    // must start one past it; a gap or an overlap fails at the line where it begins.
    int next = 0;
    for (const TextLine& line : layout.lines) {
        EXPECT_EQ(line.firstChar, next) << context;
        next = line.lastChar + 1;
    }
    EXPECT_EQ(next, static_cast<int>(layout.text.size())) << context;
}

TEST_F(UnifontTest, WrapsARealSentenceInEveryLanguage) {
    const float width = 20 * kHalf;
    for (const Sentence& s : kSentences) {
        const Font& f = s.japanese ? *japaneseFont : *font;
        const TextLayout layout = Layout(f, s.utf8, {.width = width});
        const std::string context = s.language;
        EXPECT_EQ(layout.missingGlyphs, 0) << context;
        EXPECT_GT(layout.lines.size(), 2u) << context;
        ExpectLinesCoverTheText(layout, context);
        // The width leaves out a trailing space, so a space that falls past the edge does not
        // count as overflow.
        for (const TextLine& line : layout.lines) EXPECT_LE(line.width, width) << context;
        for (const GlyphQuad& quad : layout.glyphs) {
            EXPECT_GE(quad.rect.x, 0) << context;
            EXPECT_LE(quad.rect.XMax(), width) << context;
        }
        // The last line is left out: it ends with the text and not at a wrap, so it may be short
        // and has no next character to look at.
        for (size_t i = 0; i + 1 < layout.lines.size(); ++i) {
            const TextLine& line = layout.lines[i];
            const char32_t last = layout.text[line.lastChar];
            const char32_t next = layout.text[line.lastChar + 1];
            if (s.spaces) {
                EXPECT_EQ(last, U' ') << context << ": line " << i << " wraps at a space";
                // Filled greedily: the next word would not have fitted.
                const size_t wordEnd = layout.text.find(U' ', line.lastChar + 1);
                // For the last word find returns npos. The length is then far too large, and
                // substr cuts it off at the end of the text.
                const std::u32string word =
                    layout.text.substr(line.lastChar + 1, wordEnd - line.lastChar - 1);
                // The extra kHalf is the space between the line and the next word, which the
                // line's width does not include. A line of 120 followed by a five-letter word
                // gives 120 + 8 + 40 = 168, more than 160, so the wrap was needed.
                EXPECT_GT(line.width + kHalf + Measure(f, EncodeUtf8(word)).width, width)
                    << context << ": line " << i;
            } else {
                // Filled: at most one character was pushed down to keep punctuation in place.
                EXPECT_GT(line.width + 2 * kFull, width) << context << ": line " << i;
                EXPECT_FALSE(IsProhibitedAtLineStart(next)) << context << ": line " << i + 1;
                EXPECT_FALSE(IsProhibitedAtLineEnd(last)) << context << ": line " << i;
            }
        }
        // No height is set, so there is nothing to cut pages by.
        EXPECT_EQ(layout.pages.size(), 1u) << context;
        EXPECT_FLOAT_EQ(layout.preferredHeight, layout.lines.size() * kLine) << context;
    }
}

TEST_F(UnifontTest, CutsPagesThatFitTheBox) {
    // The height is 36 pixels: two lines take 32, and the 4 left over are too few for a third.
    const TextSettings settings{.width = 20 * kHalf, .height = 2 * kLine + 4, .overflow = TextOverflow::Page};
    for (const Sentence& s : kSentences) {
        const TextLayout layout = Layout(s.japanese ? *japaneseFont : *font, s.utf8, settings);
        const std::string context = s.language;
        ExpectLinesCoverTheText(layout, context);
        // The division rounds up: five lines give (5 + 1) / 2 = 3 pages, the last holding a single
        // line. The check is fatal because the loops below index the pages.
        ASSERT_EQ(layout.pages.size(), (layout.lines.size() + 1) / 2) << context << ": two lines a page";
        // Pages must follow each other without gaps, both in lines and in characters, so each one
        // is compared with where the previous one ended.
        int nextLine = 0, nextChar = 0;
        for (size_t p = 0; p < layout.pages.size(); ++p) {
            const TextPage& page = layout.pages[p];
            EXPECT_EQ(page.firstLine, nextLine) << context;
            EXPECT_EQ(page.firstChar, nextChar) << context;
            EXPECT_EQ(page.firstChar, layout.lines[page.firstLine].firstChar) << context;
            EXPECT_EQ(page.lastChar, layout.lines[page.lastLine].lastChar) << context;
            // Line positions restart on each page, which is why quads of later pages can be held
            // to the same box height below.
            EXPECT_FLOAT_EQ(layout.lines[page.firstLine].y, 0) << context << ": a page starts at the top";
            nextLine = page.lastLine + 1;
            nextChar = page.lastChar + 1;
        }
        for (const GlyphQuad& quad : layout.glyphs) {
            EXPECT_GE(quad.rect.y, 0) << context;
            EXPECT_LE(quad.rect.YMax(), settings.height) << context;
            EXPECT_EQ(quad.page, layout.lines[quad.line].page) << context;
            const TextPage& page = layout.pages[quad.page];
            EXPECT_TRUE(quad.charIndex >= page.firstChar && quad.charIndex <= page.lastChar) << context;
        }
    }
}

TEST_F(UnifontTest, KeepsCjkPunctuationOffTheWrongLineEnd) {
    // Five full-width cells a line; the plain cut would fall right before or after the mark.
    const struct {
        std::u32string text;
        std::u32string firstLine;
    } cases[] = {
        {U"あいうえお。かき", U"あいうえ"},    // no line starts with a full stop
        {U"中文中文中，中文", U"中文中文"},    // nor a comma
        {U"あいうえカーキ", U"あいうえ"},      // nor the prolonged sound mark
        {U"あいうえきっと", U"あいうえ"},      // nor a small kana
        {U"あいうえお」か", U"あいうえ"},      // nor a closing bracket
        {U"あいうえ「おか」", U"あいうえ"},    // no line ends with an opening bracket
        {U"あいうえおかきく", U"あいうえお"},  // otherwise any two characters may part
        {U"ABCDE中FGHIJ", U"ABCDE中"},         // Latin next to an ideograph too
    };
    for (const auto& [text, firstLine] : cases) {
        // In the first row five cells would end the line after お, but 。 may not start the next
        // one, so お moves down with it and four remain. In the last row ABCDE中 takes 5 * 8 + 16 =
        // 56 pixels; FGHIJ needs 40 more, past the 80 available, and goes down as a whole word.
        const TextLayout layout = Layout(*japaneseFont, EncodeUtf8(text), {.width = 5 * kFull});
        ASSERT_GE(layout.lines.size(), 2u) << EncodeUtf8(text);
        const TextLine& line = layout.lines[0];
        EXPECT_EQ(EncodeUtf8(layout.text.substr(line.firstChar, line.lastChar - line.firstChar + 1)),
                  EncodeUtf8(firstLine));
    }
}

TEST_F(UnifontTest, BreaksLinesWhereTold) {
    const auto lineTexts = [](const TextLayout& layout) {
        std::vector<std::string> out;
        for (const TextLine& line : layout.lines)
            out.push_back(EncodeUtf8(layout.text.substr(line.firstChar, line.lastChar - line.firstChar + 1)));
        return out;
    };
    using Lines = std::vector<std::string>;
    const struct {
        std::string_view text;
        TextSettings settings;
        // A line keeps the character that ended it, be it a newline, a space or a zero-width
        // space, so the lines joined together give back the text. A newline at the very end opens
        // one more, empty line, and empty text still has one line.
        Lines lines;
    } cases[] = {
        {"one\ntwo", {}, {"one\n", "two"}},
        {"end\n", {}, {"end\n", ""}},
        {"", {}, {""}},
        {"abcdefghijkl", {.width = 5 * kHalf}, {"abcde", "fghij", "kl"}},
        {"to abcdefghijkl", {.width = 5 * kHalf}, {"to ", "abcde", "fghij", "kl"}},
        {"ab  cd", {.width = 3 * kHalf}, {"ab  ", "cd"}},
        {"no wrap here", {.width = 5 * kHalf, .wordWrap = false}, {"no wrap here"}},
        {"a\u200Bbcdef", {.width = 5 * kHalf}, {"a\u200B", "bcdef"}},
        {"non\u00A0breaking", {.width = 5 * kHalf}, {"non\u00A0b", "reaki", "ng"}},
    };
    // A word wider than the box is cut where the cells run out: twelve letters in five cells give
    // 5 + 5 + 2. It starts on a fresh line first, as "to " shows. A no-break space counts as part
    // of the word, so "non", the space and "b" fill the first five cells.
    for (const auto& [text, settings, lines] : cases)
        EXPECT_EQ(lineTexts(Layout(*font, text, settings)), lines) << text;

    // The first line holds "ab ", three cells in a box of 24 pixels, yet its width is 16.
    const TextLayout twoLines = Layout(*font, "ab cd", {.width = 3 * kHalf});
    EXPECT_FLOAT_EQ(twoLines.lines[0].width, 2 * kHalf) << "a trailing space takes no width";
}

TEST_F(UnifontTest, AlignsLinesInTheBox) {
    // "Hello" is 40 x 16 in a 200 x 100 box.
    const struct {
        TextAlignment alignment;
        // The offsets are the free room, halved for the middle: x is (200 - 40) / 2 = 80 or 200 -
        // 40 = 160, y is (100 - 16) / 2 = 42 or 100 - 16 = 84.
        float x, y;
    } cases[] = {
        {TextAlignment::UpperLeft, 0, 0},      {TextAlignment::UpperCenter, 80, 0},
        {TextAlignment::UpperRight, 160, 0},   {TextAlignment::MiddleLeft, 0, 42},
        {TextAlignment::MiddleCenter, 80, 42}, {TextAlignment::MiddleRight, 160, 42},
        {TextAlignment::LowerLeft, 0, 84},     {TextAlignment::LowerCenter, 80, 84},
        {TextAlignment::LowerRight, 160, 84},
    };
    // The glyph bounds need not start at the line's origin, so they are compared with those of a
    // layout without a box, moved by x and y.
    const TextLayout reference = Layout(*font, "Hello", {});
    for (const auto& [alignment, x, y] : cases) {
        const TextLayout layout =
            Layout(*font, "Hello", {.width = 200, .height = 100, .alignment = alignment});
        const int which = static_cast<int>(alignment);
        EXPECT_FLOAT_EQ(layout.lines[0].x, x) << which;
        EXPECT_FLOAT_EQ(layout.lines[0].y, y) << which;
        EXPECT_FLOAT_EQ(layout.bounds.x, reference.bounds.x + x) << which;
        EXPECT_FLOAT_EQ(layout.bounds.y, reference.bounds.y + y) << which;
    }

    // Each line on its own; with no box width, centred lines centre on the origin.
    const TextLayout centred =
        Layout(*font, "Hi\nHello", {.alignment = TextAlignment::LowerCenter, .wordWrap = false});
    // A centred line starts at minus half its own width: "Hi" is 16 wide and starts at -8, "Hello"
    // is 40 wide and starts at -20.
    EXPECT_FLOAT_EQ(centred.lines[0].x, -kHalf);
    EXPECT_FLOAT_EQ(centred.lines[1].x, -20);
    EXPECT_FLOAT_EQ(centred.lines[1].y + kLine, 0) << "the last line ends on the origin";
}

TEST_F(UnifontTest, ScalesAndSpacesLines) {
    const TextLayout layout = Layout(*font, "ab\ncd", {.scale = 3, .lineSpacing = 1.5f});
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_FLOAT_EQ(layout.lines[0].width, 2 * kHalf * 3);
    // A line is 16 * 3 = 48 high, and the spacing stretches the step to the next one to 72.
    EXPECT_FLOAT_EQ(layout.lines[1].y, kLine * 3 * 1.5f);
    // Spacing counts between lines but not after the last one: 72 + 48 = 120, which is 48 * 2.5.
    EXPECT_FLOAT_EQ(layout.preferredHeight, kLine * 3 * 2.5f);
    const Glyph& a = font->GetGlyph(U'a');
    EXPECT_FLOAT_EQ(layout.glyphs[0].rect.width, a.width * 3.f);
    // Glyph metrics are unscaled. The baseline lies Ascent() below the top of the line and the
    // glyph's top lies bearingY above the baseline; the scale applies to the difference.
    EXPECT_FLOAT_EQ(layout.glyphs[0].rect.y, (font->Ascent() - a.bearingY) * 3.f);

    const TextLayout mixed = Layout(*font, "a<size=32>b</size>\nc", {});
    EXPECT_FLOAT_EQ(mixed.lines[0].height, 2 * kLine) << "a line is as tall as its largest character";
    EXPECT_FLOAT_EQ(mixed.lines[1].y, 2 * kLine);
    // "a" takes 8 pixels and "b", at twice the size, 16. The next line starts below the taller
    // character, at 32.
    EXPECT_FLOAT_EQ(mixed.lines[0].width, kHalf + 2 * kHalf);
}

TEST_F(UnifontTest, TruncatesWhatDoesNotFit) {
    const TextLayout layout =
        Layout(*font, "one two three four five",
               {.width = 5 * kHalf, .height = 2 * kLine + 8, .overflow = TextOverflow::Truncate});
    // Five letters fill the width, so each word gets a line of its own, five in all. The height of
    // 40 has room for two; a third would need 48.
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_TRUE(layout.truncated);
    EXPECT_EQ(layout.pages.size(), 1u);
    // The page ends with the last line that was kept, not with the end of the text.
    EXPECT_EQ(layout.pages[0].lastChar, layout.lines[1].lastChar);
    for (const GlyphQuad& quad : layout.glyphs) EXPECT_LE(quad.charIndex, layout.lines[1].lastChar);
    EXPECT_FLOAT_EQ(layout.preferredHeight, 5 * kLine) << "the whole text's height";

    const TextLayout fits = Layout(
        *font, "one two", {.width = 5 * kHalf, .height = 2 * kLine, .overflow = TextOverflow::Truncate});
    // Two lines of 16 match the height of 32 exactly, and an exact fit is not cut.
    EXPECT_FALSE(fits.truncated);
    EXPECT_EQ(fits.lines.size(), 2u);
}

TEST_F(UnifontTest, ColoursTheTaggedCharacters) {
    const Color red = Color::Hex(0xFF0000), blue = Color::Hex(0x0000FF), base = Color::Hex(0x202020);
    const TextLayout layout =
        Layout(*font, "<color=#FF0000>Red</color> and <b><color=blue>blue</color></b>", {.color = base});
    EXPECT_EQ(EncodeUtf8(layout.text), "Red and blue");
    ASSERT_EQ(layout.glyphs.size(), 10u) << "one quad per letter, none for spaces or tags";
    for (const GlyphQuad& quad : layout.glyphs) {
        // Indices count the text without its tags: "Red" is 0 to 2, "and" 4 to 6 and "blue" 8 to
        // 11. The spaces at 3 and 7 have no quad.
        const Color expected = quad.charIndex < 3 ? red : quad.charIndex >= 8 ? blue : base;
        EXPECT_EQ(quad.color, expected) << quad.charIndex;
        EXPECT_EQ(quad.bold, quad.charIndex >= 8) << quad.charIndex;
    }
    EXPECT_FLOAT_EQ(layout.lines[0].width, 12 * kHalf) << "tags take no room";

    // With rich text off, the tags are ordinary characters and stay in the text.
    const TextLayout plain = Layout(*font, "<b>x</b>", {.richText = false});
    EXPECT_EQ(EncodeUtf8(plain.text), "<b>x</b>");
}

TEST_F(UnifontTest, ShowsInvalidBytesAsReplacementCharacters) {
    // FF starts no sequence. C3 expects a continuation byte, but the bracket is not one, so C3 is
    // replaced alone and the bracket survives.
    const TextLayout layout = Layout(*font, "ab\xFF\xC3(cd", {});
    EXPECT_EQ(layout.text,
              (std::u32string{U'a', U'b', kReplacementCharacter, kReplacementCharacter, U'(', U'c', U'd'}));
    EXPECT_EQ(layout.missingGlyphs, 0) << "the replacement character has a glyph";
    EXPECT_EQ(layout.glyphs.size(), 7u);
}

TEST_F(UnifontTest, MeasuresWithoutWrapping) {
    const struct {
        std::string_view text;
        float scale;
        float width, height;
    } cases[] = {
        {"Hello", 1, 5 * kHalf, kLine},
        {"Hello\nWorld!!", 1, 7 * kHalf, 2 * kLine},
        {"<color=red>Hi</color> ", 2, 2 * kHalf * 2, kLine * 2},
        {"中文 text", 1, 2 * kFull + 5 * kHalf, kLine},
        {"", 1, 0, 0},
    };
    for (const auto& [text, scale, width, height] : cases) {
        // The box is only 10 wide, yet "Hello" measures 40 on one line: Measure does not wrap. The
        // width is that of the widest line, without trailing spaces, times the scale. Empty text
        // has no height here, although Layout gives it one line.
        const TextSize size = Measure(*font, text, {.width = 10, .scale = scale});
        EXPECT_FLOAT_EQ(size.width, width) << text;
        EXPECT_FLOAT_EQ(size.height, height) << text;
    }
}

}  // namespace
}  // namespace engine
