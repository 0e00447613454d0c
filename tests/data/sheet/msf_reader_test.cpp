/*
 * Checks how MSF text becomes a MusicSheet: the four header lines, the section headers, the tick
 * lines, line ends and error messages. Each test builds a text, reads it with
 * MsfConverter::GetSheetFromMsf and compares the Describe text of the result, or expects a
 * SheetFormatError. The tables hold one input per row and keep going after a mismatch, so one run
 * shows every row that differs. Three outcomes must be told apart throughout: input that is read,
 * input that is quietly skipped, and input that fails the whole read.
 */
#include <gtest/gtest.h>

#include "data/sheet/msf_converter.h"
#include "sheet_fixture.h"

using namespace QUORLibrary;
using namespace sheet_testing;

namespace {

// Expected Describe texts, margin first and then the ticks in brackets. The defaults are those of
// a version without a section, so a row names only the versions it changes.
struct Versions {
    std::string easy = "4 []", normal = "4 []", hard = "4 []", uber = "4 []";
};

void ExpectVersions(const MusicSheet& sheet, const Versions& expected, const std::string& context) {
    EXPECT_EQ(Describe(sheet.EasyMode), expected.easy) << context;
    EXPECT_EQ(Describe(sheet.NormalMode), expected.normal) << context;
    EXPECT_EQ(Describe(sheet.HardMode), expected.hard) << context;
    EXPECT_EQ(Describe(sheet.UbberMode), expected.uber) << context;
}

}  // namespace

TEST(MsfReader, ReadsTheHeaderAndEverySection) {
    // Normal has no section and must keep its default. The ticks at 1 and 0.5 under Uber are out
    // of order on purpose, to show that they are not sorted by time.
    const MusicSheet sheet = MsfConverter::GetSheetFromMsf(
        Header("Ocean Waves", "ocean", "0.25", "128.5") +
        "# Easy (4)\n4 BD\n# Hard (3.5)\n12 BL\n12.5 TR 2\n16 BU\n# Uber (2)\n1 TL\n0.5 BR 1.25\n");
    EXPECT_EQ(sheet.Title, "Ocean Waves");
    EXPECT_EQ(sheet.IdMusicFile, "ocean");
    // 0.25 and 128.5 are exact in binary, so plain equality is enough.
    EXPECT_EQ(sheet.Offset, 0.25f);
    EXPECT_EQ(sheet.Bpm, 128.5f);
    // Ticks keep the order of their lines.
    ExpectVersions(sheet,
                   {.easy = "4 [4:BA/Down]",
                    .hard = "3.5 [12:BX/Left, 12.5:TR+2, 16:BY/Up]",
                    .uber = "2 [1:TL, 0.5:BB/Right+1.25]"},
                   "");
}

TEST(MsfReader, AHeaderWithoutSectionsGivesFourEmptyVersions) {
    const MusicSheet sheet = MsfConverter::GetSheetFromMsf(Header());
    ExpectVersions(sheet, {}, "");
    // Each version is its own object.
    EXPECT_NE(&*sheet.EasyMode, &*sheet.NormalMode);
}

TEST(MsfReader, RecognisesSectionHeadersByTheirExactShape) {
    // The rows agree with a margin of one digit, at most one further character of any kind, then
    // digits: 10 and 4.25 fit, while .5 and 12.5 do not and leave the default. 4x, 3) and 1(2 fit
    // that shape too but are no numbers, so they fail. A repeated section replaces the earlier
    // one, ticks included, rather than adding to it.
    const struct {
        const char* sections;
        std::optional<Versions> expected;  // nullopt: the read fails
    } cases[] = {
        {"# EASY (3)\n1 BL\n", Versions{.easy = "3 [1:BX/Left]"}},
        {"# easy(3)\n1 BL\n", Versions{.easy = "3 [1:BX/Left]"}},
        {"#   Normal \t(2)\n1 BU\n", Versions{.normal = "2 [1:BY/Up]"}},
        {"# Expert (3)\n1 BL\n", Versions{}},
        {"# Hard (10)\n1 BL\n", Versions{.hard = "10 [1:BX/Left]"}},
        {"# Hard (4.25)\n", Versions{.hard = "4.25 []"}},
        {"# Hard (3) 1 BL\n", Versions{.hard = "3 [1:BX/Left]"}},  // any one white space ends the header
        {"# Normal (2)\n1 BL\n# normal (3)\n2 BR\n", Versions{.normal = "3 [2:BB/Right]"}},
        {"# Easy (2)\n1 BL\n$# Hard (1)\n2 BR\n",
         Versions{.easy = "2 [1:BX/Left]", .hard = "1 [2:BB/Right]"}},
        {"# Easy (2)\n1 BL\n#2 BR\n", Versions{.easy = "2 [1:BX/Left]"}},  // "#" ends the data
        // Not sections: the version stays at its default.
        {"# Hard (.5)\n1 BL\n", Versions{}},
        {"# Hard (12.5)\n1 BL\n", Versions{}},
        {"#Hard (3)\n1 BL\n", Versions{}},
        {"# Hard (3)x1 BL\n", Versions{}},
        {"# Hard\n(3)\n1 BL\n", Versions{}},
        // A margin that fits the shape but is no number.
        {"# Hard (4x)\n", std::nullopt},
        {"# Hard (3))\n", std::nullopt},
        {"# Hard (1(2)\n", std::nullopt},
    };
    for (const auto& [sections, expected] : cases) {
        const std::string text = Header() + sections;
        // An absent value means the read must throw, whereas Versions{} means it succeeds and
        // leaves all four defaults.
        if (!expected) {
            EXPECT_THROW(MsfConverter::GetSheetFromMsf(text), SheetFormatError) << sections;
            continue;
        }
        // Catching here turns an unexpected error into a failure that names the row, and the loop
        // goes on.
        try {
            ExpectVersions(MsfConverter::GetSheetFromMsf(text), *expected, sections);
        } catch (const SheetFormatError& error) {
            ADD_FAILURE() << sections << ": " << error.what();
        }
    }
}

TEST(MsfReader, ReadsTickLinesStrictly) {
    const char* const kError = "error";
    // The rows behave like a split at single spaces. " 8 BL" has "8" as its second piece, neither
    // B nor T, so it is skipped before its number matters; "8  BL" has an empty second piece and
    // fails, as does the empty third piece of "8 BL ". Pieces after the third are ignored. An
    // unknown letter after B gives BA/Left, and one after T gives TR. 1e39 fails because it is
    // beyond the range of a float.
    const struct {
        const char* line;
        const char* ticks;  // the Easy version's ticks, or kError
    } cases[] = {
        {"8 BL", "8:BX/Left"},
        {"8 BU", "8:BY/Up"},
        {"8 BR", "8:BB/Right"},
        {"8 BD", "8:BA/Down"},
        {"8 BQ", "8:BA/Left"},
        {"8 BLX", "8:BX/Left"},
        {"8 TL 1.5", "8:TL+1.5"},
        {"8 TR", "8:TR"},
        {"8 TX", "8:TR"},
        {"8 TL 0", "8:TL"},
        {"8 BL 2 and more words", "8:BX/Left+2"},
        {"-1.5 BL", "-1.5:BX/Left"},
        {"+2 BL", "2:BX/Left"},
        {"1,000 BL", "1000:BX/Left"},
        {"1e1 BL", "10:BX/Left"},
        {".5 BL", "0.5:BX/Left"},
        // Skipped: the kind is neither B nor T.
        {"8 XL", ""},
        {"hello world", ""},
        {" 8 BL", ""},
        {"8 b", ""},
        // Failures.
        {"8", kError},
        {"comment", kError},
        {"8 B", kError},
        {"8 T", kError},
        {"8  BL", kError},
        {"   ", kError},
        {" ", kError},
        {"8 BL ", kError},
        {"8 BL x", kError},
        {"foo BL", kError},
        {"1.2.3 BL", kError},
        {"1e BL", kError},
        {",5 BL", kError},
        {"1.,5 BL", kError},
        {"NaN BL", kError},
        {"Infinity TL", kError},
        {"1e39 BL", kError},
    };
    for (const auto& [line, ticks] : cases) {
        const std::string text = Header() + "# Easy (4)\n" + line + "\n";
        // Compares pointers, not text: rows that expect a failure must use kError itself, since a
        // second "error" literal need not have the same address.
        if (ticks == kError) {
            EXPECT_THROW(MsfConverter::GetSheetFromMsf(text), SheetFormatError) << '"' << line << '"';
            continue;
        }
        try {
            EXPECT_EQ(Describe(MsfConverter::GetSheetFromMsf(text).EasyMode),
                      std::string("4 [") + ticks + "]")
                << '"' << line << '"';
        } catch (const SheetFormatError& error) {
            ADD_FAILURE() << '"' << line << "\": " << error.what();
        }
    }
}

TEST(MsfReader, RefusesAMalformedHeader) {
    // Signs are refused in the offset although tick times accept them. The order of lines is
    // fixed, and a blank line between them is an error.
    const char* const headers[] = {
        "",
        "Title\nocean\nOffset 0\nBpm 120\n",
        "Title\n@ocean\nOffset -1\nBpm 120\n",
        "Title\n@ocean\nOffset +1\nBpm 120\n",
        "Title\n@ocean\nOffset 1.2.3\nBpm 120\n",
        "Title\n@ocean\nOffset .\nBpm 120\n",
        "Title\n@ocean\nOffset \nBpm 120\n",
        "Title\n@ocean\nOffset  1\nBpm 120\n",
        "Title\n@ocean\nOffset 1\nBpm 12a\n",
        "Title\n@ocean\nOffset 1\nBpm 120",
        "Title\n@ocean\nBpm 120\nOffset 1\n",
        "Title\n\n@ocean\nOffset 1\nBpm 120\n",
    };
    // A valid section follows each header, so the header alone must cause the failure. Where "Bpm
    // 120" lacks its line end, the section text runs on in the same line.
    for (const char* header : headers)
        EXPECT_THROW(MsfConverter::GetSheetFromMsf(std::string(header) + "# Easy (4)\n1 BL\n"),
                     SheetFormatError)
            << header;
}

TEST(MsfReader, AcceptsWindowsAndOldLineEnds) {
    // The empty line after the Easy header is passed over, unlike a line of spaces, which is an
    // error.
    const std::string unix =
        Header("Ocean", "ocean", "1.5", "90") + "# Easy (2)\n\n1 BL\n2 TR 1\n# Hard (3)\n3 BU\n";
    std::string windows;
    for (char c : unix) windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // Lone "\r" line ends in the sections (the header needs "\n").
    const std::string old =
        Header("Ocean", "ocean", "1.5", "90") + "# Easy (2)\r\r1 BL\r2 TR 1\r# Hard (3)\r3 BU\r";

    // The "\n" text is the reference, so this test shows only that the others read alike; the
    // tables above check the values.
    const std::string expected = Describe(MsfConverter::GetSheetFromMsf(unix));
    EXPECT_EQ(Describe(MsfConverter::GetSheetFromMsf(windows)), expected);
    EXPECT_EQ(Describe(MsfConverter::GetSheetFromMsf(old)), expected);
    // Describe is not relied on for the title here: a "\r" left at its end would make this differ.
    EXPECT_EQ(MsfConverter::GetSheetFromMsf(windows).Title, "Ocean");
    EXPECT_EQ(Describe(MsfConverter::GetSheetFromMsf("\xEF\xBB\xBF" + unix)),
              expected);  // a UTF-8 byte-order mark
}

TEST(MsfReader, AnErrorNamesItsLine) {
    // With "\r\n" the pair must count as one line end; counting both characters would put the last
    // line at 13 instead of 7.
    for (const char* end : {"\n", "\r\n"}) {
        std::string text;
        // "B?x" is still accepted as a button, so the reader gets as far as "7y", which is no
        // number and must be quoted in the message.
        for (const char* line : {"Ocean", "@ocean", "Offset 0", "Bpm 120", "# Easy (4)", "1 BL", "2 B?x 7y"})
            text += std::string(line) + end;
        try {
            MsfConverter::GetSheetFromMsf(text);
            ADD_FAILURE() << "no error";
        } catch (const SheetFormatError& error) {
            EXPECT_NE(std::string(error.what()).find("line 7"), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("7y"), std::string::npos) << error.what();
        }
    }
}
