#pragma once
// The arranged song: every note of every track at its beat, and the notes that sheets may follow.

#include <string>
#include <vector>

#include "bake/music/score.h"

namespace bake::music {

struct NoteEvent {
    double beat = 0;           // when it starts
    double length = 0;         // beats the key is down (before the release)
    int instrument = 0;        // index into Score::instruments
    std::vector<int> pitches;  // MIDI numbers; for a kit one Drum value per hit
    float velocity = 1;
    int glideFrom = -1;  // MIDI number the note slides from, or -1
};

// A note of a section's sheet track: a candidate tick.
struct SheetNote {
    double beat = 0;
    double length = 0;  // written length in beats
    int pitch = 0;      // the top pitch
    float velocity = 1;
    bool triggers = false;
    int group = 0;  // one per placed phrase: repeats of a phrase share contour choices within their group
    double barBeat = 0;  // position inside its bar, in beats (0 on the downbeat)
};

struct SectionSpan {
    std::string name;
    double begin = 0, end = 0;  // beats
};

struct Timeline {
    std::vector<NoteEvent> notes;  // sorted by beat
    std::vector<SheetNote> sheet;  // sorted by beat
    std::vector<SectionSpan> sections;
    double beats = 0;  // the arrangement's length
};

// Lays out the arrangement `passes` times in a row (a seamless loop renders two and keeps the second).
// Chord tones without a chord to stand on are reported with their line.
Timeline Arrange(const Score& score, Diagnostics& errors, int passes = 1);

}  // namespace bake::music
