/*
 * Turns a score's arrangement into flat lists of notes, with the sections laid end to end and
 * positions counted in beats. For each placed section Arrange has LayChords build the chord spans,
 * then walks the tracks, repeating a track's items until the section is full. Phrase steps find
 * their chord through ChordAt and become pitches in Resolve, while drum patterns need neither.
 * Chord lookup, cutting at the section's end and glides work on the straight grid; Swung shifts
 * only the start that is stored. Both note lists are sorted last, since tracks are laid one after
 * another.
 */
#include "bake/music/timeline.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

namespace bake::music {
namespace {

// Positions are sums of fractional steps, so one may land a hair short of a boundary. Without this
// slack such a position would count as still inside the section and start an extra item there.
constexpr double kEpsilon = 1e-9;

// A span has no end of its own: it lasts until the next one begins. An empty chord marks a stretch
// where the harmony is silent, which is different from a Hold, for which no span is made.
struct ChordSpan {
    double begin = 0;
    std::optional<Chord> chord;
    int transpose = 0;
};

// The chords of one placed section, in beats from the song's start.
std::vector<ChordSpan> LayChords(const Score& score, const Section& section, double begin, double end) {
    std::vector<ChordSpan> spans;
    if (section.chords.empty()) return spans;
    double beat = begin;
    // The list of progressions starts over until the section is full, and the last one is cut at
    // the end.
    for (size_t i = 0; beat < end - kEpsilon; i = (i + 1) % section.chords.size()) {
        const Item& item = section.chords[i];
        const Progression* progression = score.FindProgression(item.name);
        // A progression without length would never move the beat on, so the loop has to stop here.
        if (!progression || progression->Beats() <= 0) break;
        for (size_t k = 0; k < progression->steps.size() && beat < end - kEpsilon;
             ++k, beat += progression->step) {
            const ChordStep& step = progression->steps[k];
            if (step.kind == ChordStep::Kind::Hold) continue;
            ChordSpan span{beat, std::nullopt, item.transpose + section.transpose};
            if (step.kind == ChordStep::Kind::Chord) span.chord = step.chord;
            spans.push_back(span);
        }
    }
    return spans;
}

// Finds the last span starting at or before the beat, so the spans must be in ascending order, as
// LayChords leaves them. Null means no chord sounds there, either because nothing has started yet
// or because the span is a silent one. The pointer is valid only as long as the vector.
const ChordSpan* ChordAt(const std::vector<ChordSpan>& spans, double beat) {
    const ChordSpan* found = nullptr;
    for (const ChordSpan& span : spans) {
        if (span.begin > beat + kEpsilon) break;
        found = &span;
    }
    return found && found->chord ? found : nullptr;
}

int DegreeInterval(const Chord& chord, int degree) {
    switch (degree) {
        case 2:
            return chord.second;
        case 3:
            return chord.third;
        case 4:
            return chord.fourth;
        case 5:
            return chord.fifth;
        case 6:
            return chord.sixth;
        case 7:
            return chord.seventh;
        case 9:
            return chord.ninth;
        default:
            return 0;
    }
}

// The pitches a step sounds, or none when a chord tone has no chord under it.
std::optional<std::vector<int>> Resolve(const Step& step, const Instrument& instrument, const ChordSpan* span,
                                        int transpose) {
    // A written note needs no chord, so it is settled before the span is looked at.
    if (step.kind == Step::Kind::Note) return std::vector<int>{step.pitch + transpose};
    if (!span) return std::nullopt;
    // The chord can be read unchecked because ChordAt never returns a span without one.
    const Chord& chord = *span->chord;
    const int octaveBase = 12 * (instrument.octave + 1 + step.octaves) + transpose + span->transpose;
    if (step.kind == Step::Kind::ChordTone) {
        // Only degree 1 takes the chord's separate bass note; the other degrees are still measured
        // from the root, for which DegreeInterval returns 0.
        const int root = step.pitch == 1 && chord.bass ? *chord.bass : chord.root;
        return std::vector<int>{octaveBase + root + DegreeInterval(chord, step.pitch)};
    }
    std::vector<int> pitches = {octaveBase + chord.root, octaveBase + chord.root + chord.third,
                                octaveBase + chord.root + chord.fifth};
    if (chord.hasSeventh) pitches.push_back(octaveBase + chord.root + chord.seventh);
    return pitches;
}

// Delays notes that lie on the half beat and leaves all others alone: with a swing of 0.2, beat
// 2.5 becomes 2.6, while 2.25 and 3 stay put.
double Swung(double beat, double swing) {
    const double inBeat = beat - std::floor(beat + kEpsilon);
    return std::abs(inBeat - 0.5) < 1e-6 ? beat + swing * 0.5 : beat;
}

}  // namespace

Timeline Arrange(const Score& score, Diagnostics& errors, int passes) {
    Timeline timeline;
    std::set<int> reported;
    int group = 0;
    double cursor = 0;
    for (int pass = 0; pass < passes; ++pass)
        for (int index : score.arrangement) {
            const Section& section = score.sections[index];
            const double begin = cursor, end = cursor + section.bars * score.BarBeats();
            cursor = end;
            timeline.sections.push_back({section.name, begin, end});
            const std::vector<ChordSpan> chords = LayChords(score, section, begin, end);
            for (const TrackLine& track : section.tracks) {
                const Instrument* instrument = score.FindInstrument(track.instrument);
                // An empty item list must be skipped, as the loop below reads the first item and
                // takes a remainder by the list's size.
                if (!instrument || track.items.empty()) continue;
                const int instrumentIndex = static_cast<int>(instrument - score.instruments.data());
                const bool followed = section.sheet && section.sheet->track == track.instrument;
                // These start afresh for each track in each placed section, so a glide never
                // reaches back across a section boundary.
                double at = begin;
                double previousEnd = -1;
                int previousPitch = -1;
                for (size_t i = 0; at < end - kEpsilon; i = (i + 1) % track.items.size()) {
                    const Item& item = track.items[i];
                    const double before = at;
                    for (int r = 0; r < item.repeat && at < end - kEpsilon; ++r) {
                        // Each repeat gets a new number, and the count runs on through tracks,
                        // sections and passes, so no two placed phrases share one.
                        ++group;
                        if (item.rest) {
                            at += score.BarBeats();
                            continue;
                        }
                        if (instrument->wave == Wave::Kit) {
                            const DrumPattern* pattern = score.FindDrums(item.name);
                            // This leaves only the repeat loop. As the position has not moved, the
                            // check at the bottom then ends the track for this section.
                            if (!pattern) break;
                            for (size_t k = 0; k < pattern->steps.size(); ++k) {
                                const double beat = at + pattern->step * static_cast<double>(k);
                                if (beat >= end - kEpsilon) break;
                                for (const DrumHit& hit : pattern->steps[k])
                                    timeline.notes.push_back({Swung(beat, score.swing),
                                                              pattern->step,
                                                              instrumentIndex,
                                                              {static_cast<int>(hit.drum)},
                                                              hit.velocity,
                                                              -1});
                            }
                            at += pattern->Beats();
                            continue;
                        }
                        const Phrase* phrase = score.FindPhrase(item.name);
                        if (!phrase) break;
                        for (size_t k = 0; k < phrase->steps.size(); ++k) {
                            const Step& step = phrase->steps[k];
                            // A Hold makes no note because the note before it has already been
                            // lengthened by it. One that opens a phrase or follows a rest
                            // therefore adds nothing.
                            if (step.kind == Step::Kind::Rest || step.kind == Step::Kind::Hold) continue;
                            const double beat = at + phrase->step * static_cast<double>(k);
                            if (beat >= end - kEpsilon) break;
                            // Counts the Holds after the note: with steps of half a beat, a note
                            // at step 2 followed by two Holds gives held = 5 and a length of 1.5
                            // beats, less if the section ends sooner.
                            size_t held = k + 1;
                            while (held < phrase->steps.size() &&
                                   phrase->steps[held].kind == Step::Kind::Hold)
                                ++held;
                            const double length =
                                std::min(phrase->step * static_cast<double>(held - k), end - beat);
                            const int transpose = item.transpose + section.transpose;
                            // The lookup uses the unswung beat, so a delayed note keeps the chord
                            // written at its place on the grid.
                            auto pitches = Resolve(step, *instrument, ChordAt(chords, beat), transpose);
                            if (!pitches) {
                                // Keyed by source line, so a phrase that is repeated, or laid
                                // again in a later pass, reports each line once.
                                if (reported.insert(phrase->stepLines[k]).second)
                                    errors.push_back(
                                        {score.file, phrase->stepLines[k],
                                         fmt::format("a chord tone of phrase '{}' falls where section "
                                                     "'{}' has no chord",
                                                     phrase->name, section.name)});
                                continue;
                            }
                            const double start = Swung(beat, score.swing);
                            NoteEvent note{start, length, instrumentIndex, *pitches, step.velocity, -1};
                            // The slide happens only when the previous note lasts right up to this
                            // one; a rest in between breaks it. After a chord it starts from the
                            // last pitch in the list.
                            if (instrument->glide > 0 && previousPitch >= 0 && previousEnd >= beat - kEpsilon)
                                note.glideFrom = previousPitch;
                            previousPitch = pitches->back();
                            previousEnd = beat + length;
                            // The bar position is measured from the section's start and ignores
                            // swing: in a section beginning at beat 16 with four-beat bars, a note
                            // at 21.5 gets 1.5.
                            if (followed)
                                timeline.sheet.push_back({start, length, pitches->back(), step.velocity,
                                                          section.sheet->triggers, group,
                                                          std::fmod(beat - begin, score.BarBeats())});
                            timeline.notes.push_back(std::move(note));
                        }
                        at += phrase->Beats();
                    }
                    if (at <= before) break;  // an item of no length would never fill the section
                }
            }
        }
    timeline.beats = cursor;
    // Stable sorting keeps notes on the same beat in the order their tracks were laid, so the
    // result is repeatable.
    std::stable_sort(timeline.notes.begin(), timeline.notes.end(),
                     [](const NoteEvent& a, const NoteEvent& b) { return a.beat < b.beat; });
    std::stable_sort(timeline.sheet.begin(), timeline.sheet.end(),
                     [](const SheetNote& a, const SheetNote& b) { return a.beat < b.beat; });
    return timeline;
}

}  // namespace bake::music
