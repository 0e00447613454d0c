/*
 * Turns sheets into text with MsfConverter::GetMsfData and checks that text against an exact
 * string, by reading it back, or by expecting a SheetFormatError. The tests start from SmallSheet
 * and change copies of it, so a case differs from a good sheet only in the fields it sets. The
 * writer has to refuse what the reader could not return, while some losses, such as a version
 * without ticks, are accepted and pinned in the expected strings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "data/sheet/msf_converter.h"
#include "sheet_fixture.h"

using namespace QUORLibrary;
using namespace sheet_testing;

namespace {

// The default target is the centre, which Describe leaves out of its text.
std::shared_ptr<Tick> Button(float beat, TickButton::Button button, TickButton::ScreenSide side,
                             float duration = 0, Position at = {0.5f, 0.5f}) {
    return std::make_shared<TickButton>(beat, button, side, at, duration);
}
std::shared_ptr<Tick> Trigger(float beat, TickTrigger::Trigger trigger, float duration = 0) {
    return std::make_shared<TickTrigger>(beat, trigger, duration);
}

MusicSheet SmallSheet() {
    using B = TickButton::Button;
    using S = TickButton::ScreenSide;
    MusicSheet sheet;
    sheet.Title = "Ocean Waves";
    sheet.IdMusicFile = "ocean";
    sheet.Offset = 0.25f;
    sheet.Bpm = 120;
    // Out of beat order on purpose, with two ticks on beat 2. The writer sorts by beat, and the
    // trigger stays ahead of the button as in this list.
    sheet.EasyMode = MSVersion(3.5f, {Button(8, B::Y, S::Up), Trigger(2, TickTrigger::Trigger::Left, 1.5f),
                                      Button(2, B::B, S::Right, 0.25f)});
    sheet.NormalMode = MSVersion(7);  // no tick: not written
    // A side that differs from the letter and a target point off centre, which the format does not keep.
    sheet.HardMode = MSVersion(10, {Button(1, B::X, S::Up, 0, {0.1f, 0.9f}), Button(0.5f, B::A, S::Down)});
    return sheet;
}

}  // namespace

// A zero duration is left out, as in "8 BU", and Normal gets no section although its speed was set
// to 7.
TEST(MsfWriter, WritesTheSheetFormat) {
    EXPECT_EQ(MsfConverter::GetMsfData(SmallSheet()),
              "Ocean Waves\n@ocean\nOffset 0.25\nBpm 120\n"
              "# Easy (3.5)\n2 TL 1.5\n2 BR 0.25\n8 BU\n"
              "# Hard (10)\n0.5 BD\n1 BL\n");
}

TEST(MsfWriter, ReadsBackWhatItWrites) {
    const MusicSheet sheet = MsfConverter::GetSheetFromMsf(MsfConverter::GetMsfData(SmallSheet()));
    // Normal returns with speed 4, not 7: its section was not written, so the reader fills in its
    // own default, as it does for uber. The number after # is the float's bit pattern, 1048576000
    // being 0x3E800000 for 0.25.
    EXPECT_EQ(Describe(sheet),
              "Ocean Waves | ocean | 0.25#1048576000 | 120#1123024896\n"
              "  easy 3.5 [2:TL+1.5, 2:BB/Right+0.25, 8:BY/Up]\n"
              "  normal 4 []\n"
              "  hard 10 [0.5:BA/Down, 1:BX/Left]\n"
              "  uber 4 []");
}

TEST(MsfWriter, WritesEveryNumberWithoutExponent) {
    // The range runs from the smallest positive float, 1.4e-45, to the largest finite one.
    // 16777217 is no float and is stored as 16777216.
    const float values[] = {1e-7f, 1.4e-45f, 3.4028235e38f, 1e20f, 0.1f, 123456.79f, 16777217.0f, 0.3333333f};
    for (float value : values) {
        MusicSheet sheet = SmallSheet();
        sheet.Offset = value;
        sheet.Bpm = value;
        // The positive beat comes first here, so after the writer's sort the negative one is read
        // back at index 0.
        sheet.EasyMode->Ticks = {Trigger(value, TickTrigger::Trigger::Right, value), Trigger(-value, {}, 0)};
        const std::string text = MsfConverter::GetMsfData(sheet);
        std::istringstream tokens(text);
        for (std::string token; tokens >> token;) {
            // Words are passed over because "Offset" or "Easy" hold an e of their own. The bracket
            // catches a speed such as "(3.5)".
            if (std::isdigit(static_cast<unsigned char>(token[0])) || token[0] == '-' || token[0] == '(') {
                EXPECT_EQ(token.find_first_of("eE"), std::string::npos) << token;
            }
        }

        const MusicSheet back = MsfConverter::GetSheetFromMsf(text);
        // Compared exactly, not within a tolerance: the text must carry enough digits to give the
        // same float.
        EXPECT_EQ(back.Offset, value);
        EXPECT_EQ(back.Bpm, value);
        ASSERT_EQ(back.EasyMode->Ticks.size(), 2u);
        EXPECT_EQ(back.EasyMode->Ticks[0]->Beat, -value);
        EXPECT_EQ(back.EasyMode->Ticks[1]->Beat, value);
        EXPECT_EQ(back.EasyMode->Ticks[1]->Duration, value);
    }
}

TEST(MsfWriter, RefusesWhatWouldNotReadBack) {
    // Lambdas without captures convert to plain function pointers, so the table needs no
    // std::function. A case makes one change to a fresh sheet, and that change alone must cause
    // the refusal. A negative offset is refused although a negative beat is fine, as the test
    // before this one shows.
    const struct {
        const char* what;
        void (*change)(MusicSheet&);
    } cases[] = {
        {"line break in the title", [](MusicSheet& s) { s.Title = "Ocean\nWaves"; }},
        {"carriage return in the id", [](MusicSheet& s) { s.IdMusicFile = "ocean\r"; }},
        {"title that reads as a section", [](MusicSheet& s) { s.Title = "# Easy (2) remix"; }},
        {"negative offset", [](MusicSheet& s) { s.Offset = -0.5f; }},
        {"bpm NaN", [](MusicSheet& s) { s.Bpm = std::numeric_limits<float>::quiet_NaN(); }},
        {"infinite offset", [](MusicSheet& s) { s.Offset = std::numeric_limits<float>::infinity(); }},
        {"margin 12.5", [](MusicSheet& s) { s.EasyMode->Speed = 12.5f; }},
        {"negative margin", [](MusicSheet& s) { s.EasyMode->Speed = -1; }},
        {"beat NaN",
         [](MusicSheet& s) { s.EasyMode->Ticks[0]->Beat = std::numeric_limits<float>::quiet_NaN(); }},
        {"infinite duration",
         [](MusicSheet& s) { s.HardMode->Ticks[0]->Duration = std::numeric_limits<float>::infinity(); }},
        {"empty tick", [](MusicSheet& s) { s.HardMode->Ticks.push_back(nullptr); }},
    };
    for (const auto& [what, change] : cases) {
        MusicSheet sheet = SmallSheet();
        change(sheet);
        EXPECT_THROW(MsfConverter::GetMsfData(sheet), SheetFormatError) << what;
    }
    // Margins that the section header does hold.
    for (float speed : {0.5f, 9.75f, 12.0f, 480.0f}) {
        // 9.75 and 12 are held while 12.5 is refused above, so neither a fraction nor a second
        // digit is a bar by itself.
        MusicSheet sheet = SmallSheet();
        sheet.EasyMode->Speed = speed;
        EXPECT_EQ(MsfConverter::GetSheetFromMsf(MsfConverter::GetMsfData(sheet)).EasyMode->Speed, speed);
    }
}
