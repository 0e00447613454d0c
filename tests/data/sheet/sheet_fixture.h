#pragma once
// Sheets as comparable values, for the reader and writer tests.

#include <cstring>
#include <sstream>
#include <string>

#include "data/sheet/msf_converter.h"

namespace sheet_testing {

using namespace QUORLibrary;

// One tick as text: "12:BX/Left" (button, side), "12.5:TR+2" (trigger, duration).
inline std::string Describe(const Tick& tick) {
    std::ostringstream out;
    out << tick.Beat << ':';
    if (const TickButton* button = tick.AsButton()) {
        static const char* const kSides[] = {"Up", "Down", "Left", "Right"};
        out << 'B' << "XYAB"[static_cast<int>(button->ButtonType)] << '/'
            << kSides[static_cast<int>(button->AppearenceSide)];
        if (button->FinalPosition != Position{0.5f, 0.5f}) out << "@" << button->FinalPosition.x;
    } else if (const TickTrigger* trigger = tick.AsTrigger()) {
        out << 'T' << (trigger->TypeTrigger == TickTrigger::Trigger::Left ? 'L' : 'R');
    }
    if (tick.Duration != 0) out << '+' << tick.Duration;
    return out.str();
}

// A version as "speed [tick, tick...]"; "none" when it is not set.
inline std::string Describe(const std::optional<MSVersion>& version) {
    if (!version) return "none";
    std::ostringstream out;
    out << version->Speed << " [";
    for (size_t i = 0; i < version->Ticks.size(); ++i) out << (i ? ", " : "") << Describe(*version->Ticks[i]);
    out << ']';
    return out.str();
}

// The whole sheet; floats are compared by their bits so that a changed last digit shows.
inline std::string Describe(const MusicSheet& sheet) {
    std::uint32_t offset, bpm;
    std::memcpy(&offset, &sheet.Offset, 4);
    std::memcpy(&bpm, &sheet.Bpm, 4);
    std::ostringstream out;
    out << sheet.Title << " | " << sheet.IdMusicFile << " | " << sheet.Offset << "#" << offset << " | "
        << sheet.Bpm << "#" << bpm << "\n  easy " << Describe(sheet.EasyMode) << "\n  normal "
        << Describe(sheet.NormalMode) << "\n  hard " << Describe(sheet.HardMode) << "\n  uber "
        << Describe(sheet.UbberMode);
    return out.str();
}

inline std::string Header(std::string_view title = "Ocean Waves", std::string_view id = "ocean",
                          std::string_view offset = "0.25", std::string_view bpm = "120") {
    return std::string(title) + "\n@" + std::string(id) + "\nOffset " + std::string(offset) + "\nBpm " +
           std::string(bpm) + "\n";
}

}  // namespace sheet_testing
