#pragma once
// The rules every song's sheets keep, checked on the sheet as the game reads it. Used on every baked song,
// so songs added later are held to the same rules.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "data/sheet/music_sheet.h"

namespace music_testing {

// The last beat of each challenge's special effects (challenge 1 first; 0: none).
inline constexpr std::array<int, 55> kLastEffectBeat = {
    312, 560, 228, 496, 529, 401, 556, 288, 246, 480, 208, 240, 544, 318, 304, 223, 488, 660, 833,
    421, 384, 588, 440, 320, 0,   512, 336, 256, 384, 454, 552, 227, 512, 259, 580, 448, 250, 14,
    400, 362, 0,   0,   448, 630, 0,   330, 208, 433, 0,   580, 464, 384, 444, 512, 557};

struct SongFacts {
    std::string id;
    double clipSeconds = 0;
    std::optional<int> challenge;  // 1..55
};

// Ticks a second, first tick to last, that each difficulty may have (Easy, Normal, Hard). The wished rates
// are about 1-2, 2-3.5 and 3-6; the bands leave 15% either side.
inline constexpr std::array<std::array<double, 2>, 3> kRateBands = {{{0.85, 2.3}, {1.7, 4.0}, {2.55, 6.9}}};

inline std::string KeyOf(const QUORLibrary::Tick& tick) {
    if (const auto* button = tick.AsButton())
        return fmt::format("button {}", static_cast<int>(button->ButtonType));
    return fmt::format("trigger {}", static_cast<int>(tick.AsTrigger()->TypeTrigger));
}

// 0 for the left button or trigger, 1 for the right ones, -1 for Up and Down.
inline int SideOf(const QUORLibrary::Tick& tick) {
    using QUORLibrary::TickButton;
    using QUORLibrary::TickTrigger;
    if (const auto* trigger = tick.AsTrigger())
        return trigger->TypeTrigger == TickTrigger::Trigger::Left ? 0 : 1;
    const auto button = tick.AsButton()->ButtonType;
    return button == TickButton::Button::X ? 0 : button == TickButton::Button::B ? 1 : -1;
}

inline double RateOf(const QUORLibrary::MSVersion& version, float bpm) {
    if (version.Ticks.size() < 2) return 0;
    auto [first, last] = std::minmax_element(version.Ticks.begin(), version.Ticks.end(),
                                             [](const auto& a, const auto& b) { return a->Beat < b->Beat; });
    const double seconds = ((*last)->Beat - (*first)->Beat) * 60.0 / bpm;
    return seconds > 0 ? static_cast<double>(version.Ticks.size()) / seconds : 0;
}

// Every broken rule, one sentence each; empty when the sheet keeps them all.
inline std::vector<std::string> SheetProblems(const QUORLibrary::MusicSheet& sheet, const SongFacts& facts) {
    std::vector<std::string> problems;
    auto problem = [&](std::string text) { problems.push_back(facts.id + ": " + std::move(text)); };
    const double bpm = sheet.Bpm;
    if (sheet.IdMusicFile != facts.id)
        problem(fmt::format("the sheet names the song '{}'", sheet.IdMusicFile));
    if (bpm < 100 || bpm > 180) problem(fmt::format("tempo {} is outside 100 to 180", bpm));
    if (bpm <= 0) return problems;
    const double endBeat = facts.clipSeconds * bpm / 60;
    const double levelEndBeat = (facts.clipSeconds - 1) * bpm / 60;  // the level ends 1 s before the clip
    if (endBeat < 224) problem(fmt::format("lasts {:.1f} beats, fewer than 224", endBeat));
    if (facts.challenge) {
        const int last = kLastEffectBeat[*facts.challenge - 1];
        if (last > 0 && levelEndBeat < last + 8)
            problem(fmt::format("the level ends at beat {:.1f}, before its effects' last beat {} + 8",
                                levelEndBeat, last));
    }
    const double lastAllowed = (facts.clipSeconds - 2) * bpm / 60;
    static constexpr const char* names[] = {"Easy", "Normal", "Hard"};
    for (int d = 0; d < 3; ++d) {
        const QUORLibrary::MSVersion* version = sheet.Version(d);
        if (!version || version->Ticks.empty()) {
            problem(fmt::format("{} has no ticks", names[d]));
            continue;
        }
        auto ticks = version->Ticks;
        std::stable_sort(ticks.begin(), ticks.end(),
                         [](const auto& a, const auto& b) { return a->Beat < b->Beat; });
        const auto say = [&](const QUORLibrary::Tick& tick, std::string what) {
            problem(fmt::format("{} tick at beat {} ({}): {}", names[d], tick.Beat, KeyOf(tick), what));
        };
        for (size_t i = 0; i < ticks.size(); ++i) {
            const QUORLibrary::Tick& tick = *ticks[i];
            if (tick.Beat < 8) say(tick, "before beat 8");
            if (tick.Beat + tick.Duration > lastAllowed + 1e-3) say(tick, "in the last 2 seconds");
            int engaged = 0;  // inputs down at this tick's beat: holds running and ticks on the same beat
            for (const auto& other : ticks) {
                const bool same = std::abs(other->Beat - tick.Beat) < 1e-4;
                const bool holding = other->Duration > 0 && other->Beat < tick.Beat - 1e-4 &&
                                     tick.Beat <= other->Beat + other->Duration + 1e-4;
                if (same || holding) ++engaged;
                if (holding && KeyOf(*other) == KeyOf(tick)) say(tick, "on an input that is being held");
                if (same && other != ticks[i] && KeyOf(*other) == KeyOf(tick))
                    say(tick, "twice on one input");
            }
            if (engaged > 2) say(tick, fmt::format("{} inputs at once", engaged));
            // Left and Right double as the triggers: one press must not reach a trigger and a button.
            if (i > 0 && SideOf(tick) >= 0)
                for (size_t j = i; j-- > 0;) {
                    const QUORLibrary::Tick& other = *ticks[j];
                    if (tick.Beat - other.Beat > 32) break;  // longer than any hold
                    const double apart = (tick.Beat - other.Beat - other.Duration) * 60.0 / bpm;
                    if (apart >= 0.25) continue;
                    if (SideOf(other) == SideOf(tick) && !other.AsTrigger() != !tick.AsTrigger())
                        say(tick, fmt::format("{:.2f} s after a {} of the same side", apart,
                                              other.AsTrigger() ? "trigger" : "button"));
                }
        }
        if (ticks.back()->Beat < endBeat - 16)
            problem(fmt::format("{}'s last tick at beat {} is more than 16 beats before the end ({:.1f})",
                                names[d], ticks.back()->Beat, endBeat));
        const double rate = RateOf(*version, sheet.Bpm);
        if (rate < kRateBands[d][0] || rate > kRateBands[d][1])
            problem(fmt::format("{} has {:.2f} ticks a second, outside {} to {}", names[d], rate,
                                kRateBands[d][0], kRateBands[d][1]));
        if (version->Speed < 1 || version->Speed > 10)
            problem(fmt::format("{}'s beat margin is {}", names[d], version->Speed));
    }
    return problems;
}

}  // namespace music_testing
