#pragma once
// A score: the text source of one song or one named sound. It gives the tempo, the instruments (chip
// synthesiser patches), chord progressions, written phrases, drum patterns, the sections that combine
// them and the order in which the sections play. tools/bake/music/README.md describes the text format.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/diagnostic.h"

namespace bake::music {

enum class ScoreKind { Song, Sound };

enum class Wave { Pulse, Triangle, Saw, Sine, Noise, Kit };

// The drum voices of a kit; the order is the order of kDrumNames.
enum class Drum { Kick, Snare, Hat, Open, Clap, Tom, TomHi, Crash, Rim, Zap };
inline constexpr std::array<std::string_view, 10> kDrumNames = {"kick", "snare", "hat",   "open", "clap",
                                                                "tom",  "tomhi", "crash", "rim",  "zap"};

struct Instrument {
    std::string name;
    int line = 0;
    Wave wave = Wave::Pulse;
    float duty = 0.5f;                // pulse: fraction of the period spent high
    float pwmRate = 0, pwmDepth = 0;  // Hz, duty swing
    float attack = 0.004f;            // seconds
    float decay = 0.12f;              // seconds
    float sustain = 0.7f;             // level 0..1
    float release = 0.06f;            // seconds
    float volume = 0.5f;              // 0..1
    float pan = 0;                    // -1 left .. 1 right
    int octave = 4;                   // where chord tones sit (the root of a C chord is C of this octave)
    float vibratoRate = 0;            // Hz
    float vibratoDepth = 0;           // semitones
    float vibratoDelay = 0.15f;       // seconds into a note before the vibrato starts
    float arpStep = 0;                // beats per tone when a chord is arpeggiated; 0 plays it stacked
    float glide = 0;                  // seconds to slide from the previous note when notes touch
    float echoBeats = 0;              // delay of the echo; 0 for none
    float echoFeedback = 0.35f;       // 0..0.9
    float echoMix = 0.35f;            // 0..1
    float lowpass = 0;                // Hz; 0 for none
    float detune = 0;                 // cents of a second, detuned oscillator; 0 for none
    float gate = 0.9f;                // fraction of a note's written length the key stays down
    float drop = 0;                   // semitones the pitch falls over `dropTime` at the start of a note
    float dropTime = 0.05f;           // seconds
};

// One token of a phrase: a step of the grid.
struct Step {
    enum class Kind { Rest, Hold, Note, ChordTone, Chord };
    Kind kind = Kind::Rest;
    int pitch = 0;       // Note: MIDI number; ChordTone: degree 1..9 (1 root, 3 third, 5 fifth, 7 seventh...)
    int octaves = 0;     // ChordTone and Chord: octaves above (or below, negative) the instrument's octave
    float velocity = 1;  // 1 plain, more for an accent, less for a soft note
};

struct Phrase {
    std::string name;
    int line = 0;
    double step = 0.5;  // beats per token
    std::vector<Step> steps;
    std::vector<int> stepLines;  // the source line of each step, for messages

    double Beats() const { return step * static_cast<double>(steps.size()); }
};

struct DrumHit {
    Drum drum = Drum::Kick;
    float velocity = 1;
};

struct DrumPattern {
    std::string name;
    int line = 0;
    double step = 0.25;
    std::vector<std::vector<DrumHit>> steps;  // the hits of each step

    double Beats() const { return step * static_cast<double>(steps.size()); }
};

struct Chord {
    int root = 0;                                        // pitch class, C = 0
    int third = 4, fifth = 7, seventh = 10, ninth = 14;  // semitones above the root
    int second = 2, fourth = 5, sixth = 9;
    bool hasSeventh = false;  // written with a seventh (or sixth): stacked chords include it
    std::optional<int> bass;  // pitch class of a slash bass ("C/E")
};

// One step of a progression: a chord, the previous chord held on, or no chord.
struct ChordStep {
    enum class Kind { Chord, Hold, None };
    Kind kind = Kind::None;
    Chord chord;
};

struct Progression {
    std::string name;
    int line = 0;
    double step = 4;  // beats per token; a bar by default
    std::vector<ChordStep> steps;

    double Beats() const { return step * static_cast<double>(steps.size()); }
};

// A name in a section line: a phrase, pattern or progression, with a transposition and a repeat count.
// "rest" is silence of `repeat` bars.
struct Item {
    std::string name;
    int transpose = 0;  // semitones
    int repeat = 1;
    bool rest = false;
    int line = 0;
};

struct TrackLine {
    std::string instrument;
    std::vector<Item> items;
    int line = 0;
};

// Which track a section's ticks follow, and how.
struct SheetSource {
    std::string track;
    bool triggers = false;  // the two triggers instead of the four buttons
    int line = 0;
};

struct Section {
    std::string name;
    int line = 0;
    int bars = 0;
    int transpose = 0;
    std::vector<Item> chords;
    std::vector<TrackLine> tracks;
    std::optional<SheetSource> sheet;
};

struct Score {
    std::string file;  // where it came from, for messages
    ScoreKind kind = ScoreKind::Song;
    std::string id;
    int idLine = 1;  // the line of "song ID" or "sound NAME"
    std::string title;
    std::string artist;
    std::vector<std::string> albums;
    std::optional<int> challenge;  // the challenge (1..55) that plays this song
    int version = 1;
    double tempo = 120;            // beats a minute
    int meter = 4;                 // beats a bar
    double swing = 0;              // 0..0.5: how late off-beat eighths fall, in half beats
    double tail = 2;               // seconds of sound after the last bar (release and echoes)
    bool loop = false;             // seamless loop: the tail wraps around to the start
    std::optional<double> length;  // sounds: beats before the tail, cutting the sections short
    bool peakNormalise = false;    // short sounds: peak level instead of loudness
    float level = 1;               // gain on top of normalisation (sounds that sit under others)
    // Wished tick rates (ticks a second) of the Easy, Normal and Hard sheets; unset: the rates of the
    // song's world (see sheet.h).
    std::optional<std::array<float, 3>> density;
    std::string preview;  // section the preview clip starts at; empty for the second section
    std::vector<Instrument> instruments;
    std::vector<Phrase> phrases;
    std::vector<DrumPattern> drums;
    std::vector<Progression> progressions;
    std::vector<Section> sections;
    std::vector<int> arrangement;  // indices into sections, in playing order

    const Instrument* FindInstrument(std::string_view name) const;
    const Phrase* FindPhrase(std::string_view name) const;
    const DrumPattern* FindDrums(std::string_view name) const;
    const Progression* FindProgression(std::string_view name) const;
    int FindSection(std::string_view name) const;  // -1 when none

    double BarBeats() const { return meter; }
    double ArrangementBeats() const;
};

// Reads a score. `file` names it in diagnostics ("music/ocean.score"). Every problem found is added to
// `errors` with its line; the score is returned only when there is none.
std::optional<Score> ParseScore(std::string_view text, const std::string& file, Diagnostics& errors);

}  // namespace bake::music
