/*
 * Runs the tiny song through the score parser, the arranger and the song planner, and checks the
 * values read, the notes placed and the errors reported. Correct text goes through ParseScore and
 * then Arrange; WithLine makes broken variants that PlanSong must reject. Errors gather in a
 * Diagnostics list owned by the test, and Joined prints it when a check fails. The expected error
 * lines count the lines of kTinySong from 1, so adding or removing a line there shifts them.
 */
#include <gtest/gtest.h>

#include "bake/music/score.h"
#include "bake/music/song_baker.h"
#include "bake/music/timeline.h"
#include "music_fixture.h"

using namespace bake::music;
using music_testing::kTinySong;

namespace {

std::string Joined(const bake::Diagnostics& errors) {
    std::string text;
    for (const auto& e : errors) text += e.Text() + "\n";
    return text;
}

// The tiny song with one line replaced (1-based), or with a line added at the end when `line` is 0.
std::string WithLine(int line, const std::string& replacement) {
    std::string text = kTinySong, out;
    int number = 0;
    size_t start = 0;
    // Relies on the text ending in a newline, as kTinySong does: otherwise `end` would be npos,
    // and `end + 1` would wrap to 0 and start again.
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        ++number;
        // A replaced line keeps its place, and an empty replacement leaves a blank line, so the
        // numbers of the lines after it hold.
        out += number == line ? replacement : text.substr(start, end - start);
        out += '\n';
        start = end + 1;
    }
    if (line == 0) out += replacement + "\n";
    return out;
}

}  // namespace

TEST(Score, ReadsTheTinySong) {
    bake::Diagnostics errors;
    auto score = ParseScore(kTinySong, "music/tiny.score", errors);
    ASSERT_TRUE(score) << Joined(errors);
    EXPECT_EQ(score->id, "tiny");
    EXPECT_EQ(score->title, "Tiny Tune");
    EXPECT_EQ(score->tempo, 120);
    ASSERT_EQ(score->instruments.size(), 3u);
    EXPECT_EQ(score->instruments[0].duty, 0.25f);
    EXPECT_EQ(score->instruments[0].echoBeats, 0.75f);  // "3/4"
    const Phrase* tune = score->FindPhrase("tune");
    ASSERT_TRUE(tune);
    // Two rows of 16 steps at half a beat each: 32 / 2 = 16 beats.
    EXPECT_EQ(tune->Beats(), 16);
    EXPECT_EQ(tune->steps[0].kind, Step::Kind::Note);
    EXPECT_EQ(tune->steps[0].pitch, 72);  // c5
    EXPECT_EQ(tune->steps[2].pitch, 78);  // f#5: a sharp is not a comment
    EXPECT_EQ(tune->steps[1].kind, Step::Kind::Hold);
    // Four sections played, 16 bars each, 4 beats a bar: 256.
    EXPECT_EQ(score->ArrangementBeats(), 4 * 16 * 4);
}

TEST(Score, AnErrorNamesTheFileAndLine) {
    const struct {
        int line;  // line of the tiny song to replace (0: added at the end)
        std::string text;
        int errorLine;        // 0: the line of the replacement
        std::string message;  // a part of the message
    } cases[] = {
        {9, "instrument lead pulse duty 2", 0, "duty 2 is outside"},
        {9, "instrument lead buzz", 0, "unknown wave 'buzz'"},
        {10, "  wobble 3", 0, "unknown instrument setting 'wobble'"},
        {14, "  c5 - f#5 e5  d5 - q5 -", 0, "'q5' is not a note"},
        {14, "  c5 - f#5 e5 | d5 - c5 -", 0, "bar line at beat 2"},
        {17, "  r - 5 - r' - 6x -", 0, "'6x' is not a note"},
        {21, "  snare x...x...x...", 0, "this row has 12 steps"},
        {20, "  cowbell x...x...x...x...", 0, "unknown drum 'cowbell'"},
        {24, "  lead tune hok", 0, "no phrase 'hok' for 'lead'"},
        {25, "  bass walk*0", 0, "repeat count"},
        {27, "  sheet drums", 0, "does not play"},
        {7, "tempo 90", 0, "tempo is 100 to 180"},
        {0, "play verse chrous", 0, "no section 'chrous'"},
        {0, "sectoin x bars 2", 0, "unknown line 'sectoin'"},
        {5, "", 3, "needs at least one 'album'"},
        {3, "song other", 0, "named 'other' but its file 'tiny'"},
        {0, "length 8", 0, "'length' is for sounds"},
    };
    for (const auto& c : cases) {
        const std::string text = WithLine(c.line, c.text);
        bake::Diagnostics errors;
        const bool read = PlanSong(text, "music/tiny.score", errors).has_value();
        EXPECT_FALSE(read) << c.text;
        // An explicit error line wins, then the replaced line. For an added line the count of
        // newlines is its number, since WithLine ends the text with one.
        const int expectedLine = c.errorLine ? c.errorLine
                                 : c.line    ? c.line
                                             : static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        // File, line and message part must match in the same diagnostic. Further diagnostics are
        // allowed, as one mistake may cause several.
        const auto match = std::find_if(errors.begin(), errors.end(), [&](const bake::Diagnostic& e) {
            return e.file == "music/tiny.score" && e.line == expectedLine &&
                   e.message.find(c.message) != std::string::npos;
        });
        EXPECT_NE(match, errors.end())
            << "for '" << c.text << "' expected line " << expectedLine << ": " << c.message << "\ngot:\n"
            << Joined(errors);
    }
}

TEST(Score, AChordToneWithoutAChordIsAnErrorOnItsLine) {
    bake::Diagnostics errors;
    // The added section plays the bass walk over a bar whose chord is ".", so its chord tones have
    // nothing to refer to. Parsing must still succeed; the error appears only when the score is
    // arranged.
    auto score =
        ParseScore(std::string(kTinySong) +
                       "chords silent .\nsection quiet bars 1\n  chords silent\n  bass walk\nplay quiet\n",
                   "music/tiny.score", errors);
    ASSERT_TRUE(score) << Joined(errors);
    Arrange(*score, errors);
    // Exactly one error, although the walk holds four chord tones.
    ASSERT_EQ(errors.size(), 1u) << Joined(errors);
    EXPECT_EQ(errors[0].line, 17);
    EXPECT_NE(errors[0].message.find("no chord"), std::string::npos);
}

TEST(Arrange, PlacesPhrasesChordTonesAndDrumsOnTheirBeats) {
    bake::Diagnostics errors;
    auto score = ParseScore(kTinySong, "music/tiny.score", errors);
    ASSERT_TRUE(score) << Joined(errors);
    const Timeline timeline = Arrange(*score, errors);
    ASSERT_TRUE(errors.empty()) << Joined(errors);
    EXPECT_EQ(timeline.beats, 256);
    // These point into `timeline.notes`, so the timeline must stay alive and unchanged while they
    // are used.
    std::vector<const NoteEvent*> bass, lead;
    for (const NoteEvent& note : timeline.notes) {
        if (score->instruments[note.instrument].name == "bass") bass.push_back(&note);
        if (score->instruments[note.instrument].name == "lead") lead.push_back(&note);
    }
    // The walk "r - 5 - r' - 3 -" over Am F C G with the bass in octave 2: A2, E3, A3, C3 under Am.
    ASSERT_GE(bass.size(), 8u);
    // A2 is 45; the fifth adds 7 for 52, the raised root adds 12 for 57, and the minor third adds
    // 3 for 48.
    EXPECT_EQ(bass[0]->pitches, std::vector<int>{45});
    EXPECT_EQ(bass[1]->pitches, std::vector<int>{52});
    EXPECT_EQ(bass[2]->pitches, std::vector<int>{57});
    EXPECT_EQ(bass[3]->pitches, std::vector<int>{48});
    // The walk has 8 half-beat steps, one bar of 4 beats, so its fifth note starts the phrase
    // again under the next chord.
    EXPECT_EQ(bass[4]->beat, 4);  // next bar, next chord: F2
    EXPECT_EQ(bass[4]->pitches, std::vector<int>{41});
    // "tune+12" in the chorus: the first note an octave up, and "-" made it one beat long.
    auto chorus = std::find_if(lead.begin(), lead.end(), [](const NoteEvent* n) { return n->beat >= 64; });
    // The verse fills 16 * 4 = 64 beats, so the first lead note from beat 64 on opens the chorus.
    ASSERT_NE(chorus, lead.end());
    // The tune starts on c5, 72, and "+12" lifts it to 84.
    EXPECT_EQ((*chorus)->pitches, std::vector<int>{84});
    EXPECT_EQ((*chorus)->length, 1);
    // The sheet candidates follow the lead in both sections.
    EXPECT_EQ(timeline.sheet.size(), lead.size());
}
