#pragma once
// The music-sheet text format, read into a MusicSheet and written back.
//
//   Ocean Waves            <- title
//   @ocean                 <- "@" and the song id
//   Offset 0.25            <- seconds, digits and "." only
//   Bpm 120
//   # Easy (4)             <- a section: "# ", the difficulty, the beat margin in brackets
//   8 BL                   <- beat, "B" and a button letter (L, U, R, D) ...
//   12.5 TR 2              <- ... or "T" and a trigger letter (L, R), then a duration in beats
//
// The sections are Easy, Normal, Hard and Uber (any case); others are ignored, an absent one is an empty
// version of margin 4. A line whose second token starts with neither "B" nor "T" is skipped. The reader
// is strict: any malformed header or tick line fails the whole read.

#include <stdexcept>
#include <string>
#include <string_view>

#include "data/sheet/music_sheet.h"

namespace QUORLibrary {

// A sheet text that cannot be read, or a sheet that cannot be written; the message names the line or
// the value at fault.
class SheetFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class MsfConverter {
public:
    // Throws SheetFormatError; no partial sheet is ever returned.
    static MusicSheet GetSheetFromMsf(std::string_view sheet);
    // The tick lines of one section, in line order; Speed stays 0 (the section header gives it).
    static MSVersion GetSheetVersionFromMsf(std::string_view version);

    static TickButton::Button GetButtonFromChar(char buttonChar);
    static TickButton::ScreenSide GetScreenSideFromChar(char buttonChar);

    // The sheet as text, sections in the order Easy, Normal, Hard, Uber; a version without ticks is left
    // out. Throws SheetFormatError for a sheet whose text would not read back the same (a line break in
    // the title, a negative offset, a margin such as 12.5 that the section header cannot hold...).
    static std::string GetMsfData(const MusicSheet& ms);
    // Appends one section.
    static void WriteMsfVersionData(std::string& writer, const MSVersion& version, std::string_view title);
};

}  // namespace QUORLibrary
