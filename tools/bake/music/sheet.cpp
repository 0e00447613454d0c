#include "bake/music/sheet.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>

namespace bake::music {
namespace {

constexpr double kFirstBeat = 8;    // no tick before
constexpr double kQuietEnd = 2;     // seconds at the end without ticks
constexpr double kHoldBeats = 1.5;  // a note this long (and kHoldSeconds) becomes a hold
constexpr double kHoldSeconds = 0.55;
constexpr double kHoldRelease = 0.5;  // beats between a hold's end and its note's end
constexpr double kEpsilon = 1e-6;
// Left and Right double as the triggers, so a trigger and a button of the same side share a key: they
// stay further apart than the widest judgement window (0.2 s), or one press would judge both.
constexpr double kSharedKeySeconds = 0.25;

struct Candidate {
    const SheetNote* note;
    char letter;
    int weight;
};

// How strong a position is in its bar: the downbeat, the middle of the bar, a beat, an eighth, the rest.
int WeightOf(const SheetNote& note, int meter) {
    int weight = 0;
    const double at = note.barBeat;
    if (std::abs(at) < kEpsilon)
        weight = 4;
    else if (meter % 2 == 0 && std::abs(at - meter / 2) < kEpsilon)
        weight = 3;
    else if (std::abs(at - std::round(at)) < kEpsilon)
        weight = 2;
    else if (std::abs(at * 2 - std::round(at * 2)) < kEpsilon)
        weight = 1;
    if (note.velocity > 1) ++weight;
    if (note.length >= 1 - kEpsilon) ++weight;
    return weight;
}

// Buttons and triggers by pitch rank inside each placed phrase.
std::vector<Candidate> Letters(const Timeline& timeline, int meter) {
    std::map<int, std::set<int>> pitches;  // group -> distinct pitches
    for (const SheetNote& note : timeline.sheet) pitches[note.group].insert(note.pitch);
    std::map<int, int> alternation;
    std::vector<Candidate> candidates;
    for (const SheetNote& note : timeline.sheet) {
        const std::set<int>& group = pitches[note.group];
        const int count = static_cast<int>(group.size());
        const int rank = static_cast<int>(std::distance(group.begin(), group.find(note.pitch)));
        char letter;
        if (note.triggers) {
            if (count == 1)
                letter = alternation[note.group]++ % 2 == 0 ? 'L' : 'R';
            else
                letter = rank * 2 < count ? 'L' : 'R';
        } else {
            static constexpr char buttons[] = {'D', 'L', 'R', 'U'};  // low to high
            int index = 1;
            if (count > 4)
                index = rank * 4 / count;
            else if (count > 1)
                index = static_cast<int>(std::lround(rank * 3.0 / (count - 1)));
            letter = buttons[index];
        }
        candidates.push_back({&note, letter, WeightOf(note, meter)});
    }
    return candidates;
}

// One way of thinning a track's notes for a difficulty.
struct Thinning {
    double minGap;     // beats after the last kept note
    int minWeight;     // lighter notes are dropped
    int strongWeight;  // a note this heavy needs only a quarter of a beat after the last one
    int weakEvery;     // of the lighter notes that pass, one in this many is kept (counted per phrase)
};

std::vector<SheetTick> Select(const std::vector<Candidate>& candidates, const Thinning& rule, double lastBeat,
                              double secondsPerBeat) {
    std::vector<SheetTick> ticks;
    double previous = -1e9, heldUntil = -1e9;
    double sideEnd[2][2] = {{-1e9, -1e9}, {-1e9, -1e9}};  // [left/right][button/trigger]: last kept end
    int group = -1, weakSeen = 0;
    for (const Candidate& c : candidates) {
        const SheetNote& note = *c.note;
        if (note.group != group) {
            group = note.group;
            weakSeen = 0;  // so that every repeat of a phrase keeps the same notes
        }
        if (note.beat < kFirstBeat - kEpsilon || note.beat > lastBeat + kEpsilon) continue;
        const bool strong = c.weight >= rule.strongWeight;
        const double gap = strong ? std::min(rule.minGap, 0.25) : rule.minGap;
        if (c.weight < rule.minWeight || note.beat - previous < gap - kEpsilon ||
            note.beat < heldUntil + kEpsilon)
            continue;
        const int side = c.letter == 'L' ? 0 : c.letter == 'R' ? 1 : -1;
        if (side >= 0 && (note.beat - sideEnd[side][note.triggers ? 0 : 1]) * secondsPerBeat <
                             kSharedKeySeconds - kEpsilon)
            continue;
        if (!strong && weakSeen++ % rule.weakEvery != 0) continue;
        SheetTick tick{note.beat, 0, note.triggers, c.letter};
        if (note.length >= kHoldBeats - kEpsilon && note.length * secondsPerBeat >= kHoldSeconds) {
            const double duration = note.length - kHoldRelease;
            if (note.beat + duration <= lastBeat + kEpsilon) tick.duration = duration;
        }
        previous = note.beat;
        heldUntil = note.beat + tick.duration;
        if (side >= 0) sideEnd[side][note.triggers ? 1 : 0] = heldUntil;
        ticks.push_back(tick);
    }
    return ticks;
}

double Rate(const std::vector<SheetTick>& ticks, double secondsPerBeat) {
    if (ticks.size() < 2) return 0;
    const double span = (ticks.back().beat - ticks.front().beat) * secondsPerBeat;
    return span > 0 ? static_cast<double>(ticks.size()) / span : 0;
}

std::string Number(double value) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value), std::chars_format::fixed);
    std::string text(buffer, result.ptr);
    return text == "-0" ? "0" : text;
}

}  // namespace

std::array<float, 3> DefaultDensity(std::optional<int> challenge) {
    const float world =
        challenge ? static_cast<float>((*challenge - 1) / 5) / 10.f : 0.f;  // 0 first .. 1 last
    return {1.2f + 0.6f * world, 2.4f + 0.9f * world, 3.6f + 2.0f * world};
}

SongSheet MakeSheet(const Score& score, const Timeline& timeline, double clipSeconds) {
    SongSheet sheet;
    sheet.title = score.title;
    sheet.id = score.id;
    sheet.bpm = score.tempo;
    const double secondsPerBeat = 60.0 / score.tempo;
    const double lastBeat = (clipSeconds - kQuietEnd) / secondsPerBeat - 0.05;
    const std::vector<Candidate> candidates = Letters(timeline, score.meter);
    const std::array<float, 3> wished = score.density ? *score.density : DefaultDensity(score.challenge);
    static constexpr double lookAhead[] = {2.1, 1.8, 1.5};  // seconds a tick is on screen, Easy to Hard
    static constexpr double gaps[] = {0.25, 1.0 / 3, 0.5, 2.0 / 3, 0.75, 1, 1.25, 1.5, 2, 2.5, 3, 4};
    // Hard first; each easier version then has fewer ticks than the one above it.
    size_t ceiling = SIZE_MAX;
    for (int d = 2; d >= 0; --d) {
        SheetVersion& version = sheet.versions[d];
        version.margin = std::clamp(std::round(lookAhead[d] / secondsPerBeat * 2) / 2, 2.0, 9.5);
        double best = 1e9;
        for (double gap : gaps)
            for (int weight = 0; weight <= 4; ++weight)
                for (int strong = 7; strong >= 2; --strong)
                    for (int every = 1; every <= 2; ++every) {
                        if (strong <= weight && strong != 7) continue;  // every kept note would be strong
                        std::vector<SheetTick> ticks =
                            Select(candidates, {gap, weight, strong, every}, lastBeat, secondsPerBeat);
                        if (ticks.size() >= ceiling && ceiling > 1) continue;
                        const double miss = std::abs(Rate(ticks, secondsPerBeat) - wished[d]);
                        if (miss < best - 1e-9) {
                            best = miss;
                            version.ticks = std::move(ticks);
                        }
                    }
        ceiling = version.ticks.size();
    }
    return sheet;
}

std::string WriteSheet(const SongSheet& sheet) {
    std::string text;
    text += fmt::format("{}\n@{}\nOffset {}\nBpm {}\n", sheet.title, sheet.id, Number(sheet.offset),
                        Number(sheet.bpm));
    static constexpr const char* names[] = {"Easy", "Normal", "Hard"};
    for (int d = 0; d < 3; ++d) {
        const SheetVersion& version = sheet.versions[d];
        if (version.ticks.empty()) continue;
        text += fmt::format("# {} ({})\n", names[d], Number(version.margin));
        for (const SheetTick& tick : version.ticks) {
            text += fmt::format("{} {}{}", Number(tick.beat), tick.trigger ? 'T' : 'B', tick.letter);
            if (tick.duration > 0) text += fmt::format(" {}", Number(tick.duration));
            text += '\n';
        }
    }
    return text;
}

double TickRate(const SheetVersion& version, double bpm) {
    return Rate(version.ticks, 60.0 / bpm);
}

int GradeOf(const SheetVersion& version, double bpm) {
    return std::clamp(static_cast<int>(std::lround(TickRate(version, bpm) * 1.6)), 1, 10);
}

}  // namespace bake::music
