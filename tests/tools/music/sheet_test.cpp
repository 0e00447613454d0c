/*
 * Follows a song from its text to the sheet the player presses: the text is planned into a
 * SongPlan, and the ticks of its versions (index 0 easy, 1 normal, 2 hard) are compared with the
 * notes they came from. Beats count from the song's start, and the tune enters at beat 16, so beat
 * 8 of the tune is beat 24 here. Two tests leave that path: one builds a Score and Timeline by
 * hand to force a crowded case, and the last feeds hand-written sheets to SheetProblems to see
 * that broken ones are reported.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "bake/music/sheet.h"
#include "bake/music/song_baker.h"
#include "data/sheet/msf_converter.h"
#include "music_fixture.h"
#include "sheet_rules.h"

using namespace bake::music;
using music_testing::kTinySong;

namespace {

// Changes the first match only. A missing `from` fails the test, since the song would otherwise be
// tested unchanged.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Uses EXPECT because ASSERT returns without a value and so cannot be used in a function that
// returns one. A failed plan is reported with its first error, and an empty one is handed back.
SongPlan Plan(const std::string& text) {
    bake::Diagnostics errors;
    std::optional<SongPlan> plan = PlanSong(text, "music/tiny.score", errors);
    EXPECT_TRUE(plan) << (errors.empty() ? "" : errors[0].Text());
    return plan ? std::move(*plan) : SongPlan{};
}

// Half-open, so that neighbouring ranges such as 16..32 and 32..48 never share a tick.
std::vector<SheetTick> Between(const SheetVersion& version, double begin, double end) {
    std::vector<SheetTick> ticks;
    for (const SheetTick& tick : version.ticks)
        if (tick.beat >= begin && tick.beat < end) ticks.push_back(tick);
    return ticks;
}

}  // namespace

TEST(Sheet, ButtonsFollowThePitchAndARepeatedPhraseRepeatsThem) {
    const SongPlan plan = Plan(kTinySong);
    const SheetVersion& hard = plan.sheet.versions[2];
    // The tune's first notes c5 f#5 e5 d5 c5 e5 g5 a5 among its pitches a4..a5: L R R L L R U U.
    std::string letters;
    for (const SheetTick& tick : Between(hard, 16, 20)) letters += tick.letter;
    EXPECT_EQ(letters, "LRRLL");
    // The phrase lasts 16 beats, so its second playing must be the first one moved by 16.
    const auto first = Between(hard, 16, 32), second = Between(hard, 32, 48);
    // Stops here on a mismatch, because the loop indexes `second` by the size of `first`.
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].beat + 16, second[i].beat);
        EXPECT_EQ(first[i].letter, second[i].letter);
        EXPECT_EQ(first[i].duration, second[i].duration);
    }
}

TEST(Sheet, LongNotesBecomeHoldsThatEndBeforeTheirNote) {
    const SongPlan plan = Plan(kTinySong);
    // "c5 - - -" at beat 8 of the tune (two beats, one second): a hold of 1.5 beats on every difficulty.
    for (const SheetVersion& version : plan.sheet.versions) {
        auto hold = std::find_if(version.ticks.begin(), version.ticks.end(),
                                 [](const SheetTick& t) { return t.beat == 24; });
        // Must stop the test when nothing is found: the next line dereferences the iterator.
        ASSERT_NE(hold, version.ticks.end());
        // The note's 2 beats less half a beat, which is 0.25 s at 120 bpm.
        EXPECT_EQ(hold->duration, 1.5);
    }
    // Short notes stay taps.
    for (const SheetTick& tick : Between(plan.sheet.versions[2], 16, 20)) EXPECT_EQ(tick.duration, 0);
}

TEST(Sheet, DifficultiesThinTheSameNotesTowardsTheirWishedRates) {
    const SongPlan plan =
        Plan(Replaced(kTinySong, "tempo 120", "tempo 120\ndensity easy 0.8 normal 1.4 hard 3"));
    const auto& v = plan.sheet.versions;
    EXPECT_LT(v[0].ticks.size(), v[1].ticks.size());
    EXPECT_LT(v[1].ticks.size(), v[2].ticks.size());
    for (const SheetVersion& version : v) {
        // At 120 bpm, 8 beats leave the player 4 seconds before the first press.
        EXPECT_GE(version.ticks.front().beat, 8);
        // A hold counts up to its release, not its press. The limit is turned from seconds into
        // beats: at 120 bpm the 2 seconds kept free are 4 beats.
        EXPECT_LE(version.ticks.back().beat + version.ticks.back().duration,
                  (plan.ClipSeconds() - 2) * plan.score.tempo / 60);
        // Every tick is a note of the lead.
        for (const SheetTick& tick : version.ticks)
            EXPECT_TRUE(std::any_of(plan.timeline.sheet.begin(), plan.timeline.sheet.end(),
                                    [&](const SheetNote& n) { return n.beat == tick.beat; }))
                << tick.beat;
    }
    const SongPlan sparse =
        Plan(Replaced(kTinySong, "tempo 120", "tempo 120\ndensity easy 0.4 normal 1.4 hard 3"));
    EXPECT_LT(sparse.sheet.versions[0].ticks.size(), v[0].ticks.size());
    // The bound leaves room above the wished 0.4 but lies under the 0.8 of the first plan, so
    // ignoring the changed wish would fail.
    EXPECT_LT(TickRate(sparse.sheet.versions[0], 120), 0.7);
}

TEST(Sheet, ATriggerSectionUsesTheTriggersLowAndHigh) {
    // The lines before "sheet lead" are part of the search text to pick out the section that is
    // changed.
    const SongPlan plan =
        Plan(Replaced(kTinySong, "  lead tune+12 tune\n  bass walk\n  kit beat\n  sheet lead",
                      "  lead tune+12 tune\n  bass walk\n  kit beat\n  sheet lead triggers"));
    const auto verse = Between(plan.sheet.versions[2], 8, 64),
               chorus = Between(plan.sheet.versions[2], 64, 128);
    // With no ticks the loop over the chorus would pass without checking anything, and chorus[0]
    // would not exist.
    ASSERT_FALSE(chorus.empty());
    for (const SheetTick& tick : verse) EXPECT_FALSE(tick.trigger);
    for (const SheetTick& tick : chorus) EXPECT_TRUE(tick.trigger);
    // c5 f#5 e5 among a4..a5: c5 is low (left), f#5 and e5 high (right).
    EXPECT_EQ(chorus[0].letter, 'L');
    EXPECT_EQ(chorus[1].letter, 'R');
    EXPECT_EQ(chorus[2].letter, 'R');
}

TEST(Sheet, ATriggerAndAButtonOfTheSameSideNeverShareOnePress) {
    // Eighths at 160 bpm (0.19 s apart): buttons on c d e f (D L R U), then triggers on the same notes
    // (c d left, e f right). The buttons' last d (L) falls 0.19 s before the triggers' first c (L).
    Score score;
    score.tempo = 160;
    // The eighths come 5.33 a second, so a wish of 4 for each version still keeps many close
    // neighbours.
    score.density = std::array<float, 3>{4, 4, 4};
    Timeline timeline;
    const int pitches[] = {60, 62, 64, 65, 62};
    for (int i = 0; i < 40; ++i) {
        // The switch falls at beat 18: note 19 is a button on d (beat 17.5), note 20 a trigger on
        // c.
        const bool triggers = i >= 20;
        const double beat = 8 + i * 0.5;
        timeline.sheet.push_back(
            {beat, 0.5, pitches[i % 5], 1, triggers, triggers ? 1 : 0, std::fmod(beat, 4)});
    }
    const SongSheet sheet = MakeSheet(score, timeline, 60);
    int pairs = 0;
    for (const SheetVersion& version : sheet.versions)
        for (size_t i = 1; i < version.ticks.size(); ++i)
            for (size_t j = 0; j < i; ++j) {
                const SheetTick &a = version.ticks[j], &b = version.ticks[i];
                // Only a button and a trigger on the same side can collide, so pairs of one kind,
                // and the letters U and D, are passed over.
                if (a.trigger == b.trigger || a.letter != b.letter || (a.letter != 'L' && a.letter != 'R'))
                    continue;
                ++pairs;
                // Measured from the end of the earlier tick. Half a beat is 0.1875 s and would
                // fail, a whole beat is 0.375 s and passes; 1e-9 absorbs rounding.
                EXPECT_GE((b.beat - a.beat - a.duration) * 60 / 160, 0.25 - 1e-9)
                    << a.beat << " and " << b.beat;
            }
    // Without a single pair the check above would never have run.
    EXPECT_GT(pairs, 0);
    EXPECT_GT(sheet.versions[2].ticks.size(), 25u);  // the rule drops only the crowded ones
}

TEST(Sheet, TheWrittenSheetReadsBackInTheGameWithTheSameTicks) {
    const SongPlan plan = Plan(kTinySong);
    const std::string text = WriteSheet(plan.sheet);
    const QUORLibrary::MusicSheet sheet = QUORLibrary::MsfConverter::GetSheetFromMsf(text);
    EXPECT_EQ(sheet.Title, "Tiny Tune");
    EXPECT_EQ(sheet.IdMusicFile, "tiny");
    EXPECT_EQ(sheet.Bpm, 120);
    EXPECT_EQ(sheet.Offset, 0);
    for (int d = 0; d < 3; ++d) {
        const auto& ticks = sheet.Version(d)->Ticks;
        const auto& made = plan.sheet.versions[d];
        ASSERT_EQ(ticks.size(), made.ticks.size());
        // The game's values are compared as float, so the planned doubles are narrowed the same
        // way first.
        EXPECT_EQ(sheet.Version(d)->Speed, static_cast<float>(made.margin));
        for (size_t i = 0; i < ticks.size(); ++i) {
            EXPECT_EQ(ticks[i]->Beat, static_cast<float>(made.ticks[i].beat));
            EXPECT_EQ(ticks[i]->Duration, static_cast<float>(made.ticks[i].duration));
            EXPECT_EQ(ticks[i]->AsTrigger() != nullptr, made.ticks[i].trigger);
        }
    }
}

TEST(SheetRules, CatchEveryBrokenRule) {
    // A song of 130 s at 120 bpm (260 beats); Normal is kept valid, the other versions break one rule each.
    auto sheetWith = [](const std::string& hard) {
        std::string text = "T\n@song\nOffset 0\nBpm 120\n# Easy (4)\n";
        for (int b = 8; b <= 250; b += 1) text += fmt::format("{} BL\n", b);
        text += "# Normal (4)\n";
        // b / 0.75 grows by one each step from 10.67, far from a whole number, so the truncated
        // index alternates L and R reliably.
        for (double b = 8; b <= 250; b += 0.75)
            text += fmt::format("{} B{}\n", b, "LR"[static_cast<int>(b / 0.75) % 2]);
        return QUORLibrary::MsfConverter::GetSheetFromMsf(text + "# Hard (4)\n" + hard);
    };
    // One tick each half beat, 4 a second at 120 bpm, going round four buttons so that neighbours
    // differ.
    auto hardTicks = [](double from, double to) {
        std::string text;
        for (double b = from; b <= to; b += 0.5)
            text += fmt::format("{} B{}\n", b, "LURD"[static_cast<int>(b * 2) % 4]);
        return text;
    };
    const music_testing::SongFacts facts{"song", 130, std::nullopt};
    // The numbers follow from 260 beats: 257 lies in the last 4 beats (2 seconds), and stopping at
    // 200 leaves 60 beats empty. In the hold cases the regular ticks pause from 100 to 110, so
    // that only the inserted lines clash.
    const struct {
        std::string hard;
        std::string problem;  // expected in one of the problems; empty: none at all
    } cases[] = {
        {hardTicks(8, 250), ""},
        {"6 BL\n" + hardTicks(8, 250), "before beat 8"},
        {hardTicks(8, 250) + "257 BL\n", "in the last 2 seconds"},
        {hardTicks(8, 200), "more than 16 beats before the end"},
        {hardTicks(8, 100) + "100.1 BU 4\n101 BU\n" + hardTicks(110, 250), "on an input that is being held"},
        {hardTicks(8, 100) + "100.1 BU 4\n100.1 BL 4\n101 BR\n" + hardTicks(110, 250), "3 inputs at once"},
        {hardTicks(8, 100) + "100.1 TL\n100.1 TL\n" + hardTicks(110, 250), "twice on one input"},
        {"8 BL\n250 BL\n", "ticks a second, outside"},
    };
    for (const auto& c : cases) {
        const auto problems = music_testing::SheetProblems(sheetWith(c.hard), facts);
        if (c.problem.empty()) {
            // The streamed text is evaluated only when the check fails, so front() is never called
            // on an empty list.
            EXPECT_TRUE(problems.empty()) << problems.front();
            continue;
        }
        // Looks for the expected problem among all those reported, as one broken sheet may break
        // further rules.
        EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                                [&](const std::string& p) { return p.find(c.problem) != std::string::npos; }))
            << "expected: " << c.problem << (problems.empty() ? "" : "\nfirst: " + problems.front());
    }
    // The length rules: too short a song, and a challenge whose effects run past the level's end.
    auto shortProblems =
        music_testing::SheetProblems(sheetWith(hardTicks(8, 250)), {"song", 100, std::nullopt});
    // 100 s at 120 bpm are 200 beats, short of 224.
    EXPECT_TRUE(std::any_of(shortProblems.begin(), shortProblems.end(), [](const std::string& p) {
        return p.find("fewer than 224") != std::string::npos;
    }));
    // Differs from the valid first case only in the last field, so the reported effects must come
    // from it.
    auto effectProblems = music_testing::SheetProblems(sheetWith(hardTicks(8, 250)), {"song", 130, 19});
    EXPECT_TRUE(std::any_of(effectProblems.begin(), effectProblems.end(), [](const std::string& p) {
        return p.find("effects' last beat 833") != std::string::npos;
    }));
}
