#pragma once
// Sheets made from a score: Easy, Normal and Hard versions that follow the notes of each section's sheet
// track, and the text the game reads.
//
// Rules the maker keeps:
// - a tick is a note of the followed track, so it always sits on a sounding onset;
// - the four buttons follow the pitch of the notes inside each placed phrase (lowest Down, then Left,
//   Right, highest Up), so a repeated phrase repeats its buttons; a "triggers" section uses the left
//   trigger for the lower notes and the right one for the higher;
// - a note of at least 1.5 beats and 0.55 s becomes a hold, released half a beat before the note ends;
// - nothing before beat 8, nothing (holds included) in the last 2 seconds;
// - each difficulty thins the notes by one rule for the whole song (a minimum gap and a minimum metric
//   weight), chosen so that its rate comes closest to the wished ticks a second.

#include <array>
#include <string>
#include <vector>

#include "bake/music/score.h"
#include "bake/music/timeline.h"

namespace bake::music {

struct SheetTick {
    double beat = 0;
    double duration = 0;  // beats; 0 for a tap
    bool trigger = false;
    char letter = 'D';  // buttons L U R D, triggers L R
};

struct SheetVersion {
    double margin = 4;  // beats a tick is shown before its beat
    std::vector<SheetTick> ticks;
};

struct SongSheet {
    std::string title;
    std::string id;
    double offset = 0;  // seconds
    double bpm = 120;
    std::array<SheetVersion, 3> versions;  // Easy, Normal, Hard
};

// Ticks a second wished for a song of the given challenge when its score names no density: rising through
// the eleven worlds.
std::array<float, 3> DefaultDensity(std::optional<int> challenge);

SongSheet MakeSheet(const Score& score, const Timeline& timeline, double clipSeconds);

// The sheet text: header, then the sections Easy, Normal and Hard, one tick a line, "\n" line ends.
std::string WriteSheet(const SongSheet& sheet);

// A grade number for the song list: a rough difficulty from 1 to 10 from a version's tick rate.
int GradeOf(const SheetVersion& version, double bpm);

// Ticks a second from the first tick to the last.
double TickRate(const SheetVersion& version, double bpm);

}  // namespace bake::music
