// Damaged sheets: whatever the bytes, reading gives a sheet or a SheetFormatError, never anything else.
#include <gtest/gtest.h>

#include <random>

#include "data/sheet/msf_converter.h"
#include "sheet_fixture.h"

using namespace QUORLibrary;
using namespace sheet_testing;

namespace {

// The seed mixes both kinds of line end, grouped and exponent numbers, a letter no button has, a
// line that is no tick and a header with a tick behind it, so small edits land near many different
// reader branches.
const std::string kSheet = Header("Ocean Waves", "ocean", "0.25", "120") +
                           "# Easy (4)\n1 BL\n2 BU 1.5\n3 TR\n"
                           "# Normal (3.5)\r\n1 BD\r\n1.5 TL 2\r\n\r\n"
                           "# Hard (10)\n0.5 BR\n1,000 BQ\n1e1 TX 0\nskipped line here\n"
                           "# Uber (2) 4 BL\n";

// Makes one to four edits. It stops once an erase has emptied the text, because pick(0) would
// divide by zero.
std::string Mutate(std::string text, std::mt19937& random) {
    static const std::string kAlphabet = "#$ \n\r\t().,;BTLRUDe-+0123456789@";
    const auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
    // About a quarter of the symbols are arbitrary bytes, zero and those above 127 included; the
    // others come from characters the format uses.
    const auto symbol = [&] {
        return pick(4) == 0 ? static_cast<char>(random() & 0xff) : kAlphabet[pick(kAlphabet.size())];
    };
    const int edits = 1 + static_cast<int>(pick(4));
    for (int i = 0; i < edits && !text.empty(); ++i) {
        const size_t at = pick(text.size());
        switch (pick(4)) {
            case 0:
                text[at] = symbol();
                break;
            case 1:
                text.insert(at, 1, symbol());
                break;
            case 2:
                // erase cuts the count at the end of the text, so three characters from the last
                // position remove just one.
                text.erase(at, 1 + pick(3));
                break;
            default:
                // substr makes its own copy before the insert, so the text can be inserted into
                // itself.
                text.insert(at, text.substr(pick(text.size()), 1 + pick(12)));
                break;  // a copied run
        }
    }
    return text;
}

}  // namespace

TEST(SheetMutation, DamagedSheetsGiveErrorsNeverACrash) {
    // A fixed seed repeats the same damage from run to run, so a failure can be reproduced.
    std::mt19937 random(2024);
    int read = 0, refused = 0, rewritten = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string text = Mutate(kSheet, random);
        MusicSheet sheet;
        // Only SheetFormatError is caught; another exception leaves the loop and fails the test.
        try {
            sheet = MsfConverter::GetSheetFromMsf(text);
            ++read;
        } catch (const SheetFormatError&) {
            ++refused;
            continue;
        }
        ASSERT_TRUE(sheet.EasyMode && sheet.NormalMode && sheet.HardMode && sheet.UbberMode) << text;

        // What was read writes out (or is refused by the writer) and then reads back the same.
        std::string written;
        try {
            written = MsfConverter::GetMsfData(sheet);
        } catch (const SheetFormatError&) {
            continue;
        }
        // Outside the try on purpose: text that the writer produced must be readable.
        const MusicSheet back = MsfConverter::GetSheetFromMsf(written);
        // Text is compared with text, because the sheet itself may hold things the format drops,
        // such as the speed of a version without ticks.
        ASSERT_EQ(MsfConverter::GetMsfData(back), written) << text;
        ASSERT_EQ(back.Title, sheet.Title);
        ASSERT_EQ(back.IdMusicFile, sheet.IdMusicFile);
        ++rewritten;
    }
    // Both outcomes occur often, so the mutations reach the reader's checks.
    EXPECT_GT(read, 2000);
    // Counts the reader's refusals only; sheets that the writer refused are in read but not in
    // rewritten.
    EXPECT_GT(refused, 2000);
    EXPECT_GT(rewritten, 1000);
}
