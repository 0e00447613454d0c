// Whole challenges on Hard, played by a perfect player (bot 0) with their effects, from the loaded level
// scene to the medal screen on the scripted host.
//
// Logic/N, without drawing. "realtime": seconds of game per second of wall time (target: at least 100);
// "p99_ms" and "max_ms": the 99th-percentile and the slowest frame's logic in wall milliseconds (target
// p99: at most 0.5); "p99_cpu_ms": the same in CPU time of the game's thread, which a busy machine does
// not inflate.
//
// LateAgainstEarly: the longest song of the 55 challenges, without drawing. "late_over_early": the median
// frame in the fourth fifth of the level over the median frame in its second fifth (target: at most 1.2),
// in wall and in CPU time.
//
// Drawn/N, drawn every frame at 540x960 (on a machine without a GPU, the software renderer).
// "p99_ms": the 99th-percentile frame, logic and drawing, to the end of its drawing (target: at most
// 16.7).
//
// Every run also counts "errors" logged and "grade_S" (1 when the medal screen shows S).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "data/songs/song.h"
#include "data/songs/songs_database.h"
#include "gameplay/loader/level_variations.h"
#include "level_run.h"

namespace {

using bench::BenchGame;
using bench::FrameCost;

std::vector<double> Walls(const std::vector<FrameCost>& costs, size_t from = 0, size_t to = SIZE_MAX) {
    std::vector<double> values;
    for (size_t i = from; i < std::min(to, costs.size()); ++i) values.push_back(costs[i].wall);
    return values;
}

std::vector<double> Cpus(const std::vector<FrameCost>& costs, size_t from = 0, size_t to = SIZE_MAX) {
    std::vector<double> values;
    for (size_t i = from; i < std::min(to, costs.size()); ++i) values.push_back(costs[i].cpu);
    return values;
}

// Plays a challenge on Hard to the medal; false (the state skipped) on any failure.
bool Play(benchmark::State& state, BenchGame& game, int challenge, bool draw, std::vector<FrameCost>& costs) {
    if (!game.Ok() || !game.Run(bench::StartLevel(challenge) + (draw ? "draw on\n" : "")) ||
        !game.PlayToMedal(costs)) {
        state.SkipWithError(game.error.c_str());
        return false;
    }
    state.counters["errors"] = game.ErrorsLogged();
    state.counters["grade_S"] = BenchGame::Grade() == "S";
    if (game.ErrorsLogged() > 0) state.SetLabel("last error: " + BenchGame::LastError());
    return true;
}

void Logic(benchmark::State& state) {
    const int challenge = static_cast<int>(state.range(0));
    for (auto _ : state) {
        BenchGame game;
        std::vector<FrameCost> costs;
        if (!Play(state, game, challenge, false, costs)) return;
        double wall = 0;
        for (const FrameCost& cost : costs) wall += cost.wall;
        state.counters["frames"] = static_cast<double>(costs.size());
        state.counters["realtime"] = static_cast<double>(costs.size()) * bench::kFrameSeconds / wall;
        state.counters["p99_ms"] = bench::Quantile(Walls(costs), 0.99) * 1e3;
        state.counters["max_ms"] = bench::Quantile(Walls(costs), 1) * 1e3;
        state.counters["p99_cpu_ms"] = bench::Quantile(Cpus(costs), 0.99) * 1e3;
    }
}

// The challenge whose song lasts longest, by the challenge songs of the level variations.
int LongestChallenge(std::string& songId) {
    int longest = 1;
    std::chrono::milliseconds duration{0};
    for (int challenge = 1; challenge <= 55; ++challenge)
        for (const auto& [variation, id] : LevelVariations::Get().ChallengeSongs()) {
            if (variation != LevelVariations::ForChallenge(challenge)) continue;
            const auto song = SongsDatabase::FindSong(id);
            if (song && song->Duration > duration) {
                duration = song->Duration;
                longest = challenge;
                songId = id;
            }
            break;
        }
    return longest;
}

void LateAgainstEarly(benchmark::State& state) {
    for (auto _ : state) {
        BenchGame game;
        std::string song;
        const int challenge = LongestChallenge(song);
        std::vector<FrameCost> costs;
        if (!Play(state, game, challenge, false, costs)) return;
        const size_t fifth = costs.size() / 5;
        const auto ratio = [&](auto values) {
            return bench::Quantile(values(costs, 3 * fifth, 4 * fifth), 0.5) /
                   bench::Quantile(values(costs, fifth, 2 * fifth), 0.5);
        };
        state.counters["challenge"] = challenge;
        state.counters["seconds"] = static_cast<double>(costs.size()) * bench::kFrameSeconds;
        state.counters["late_over_early"] = ratio(Walls);
        state.counters["late_over_early_cpu"] = ratio(Cpus);
        state.counters["early_us"] = bench::Quantile(Walls(costs, fifth, 2 * fifth), 0.5) * 1e6;
        state.counters["late_us"] = bench::Quantile(Walls(costs, 3 * fifth, 4 * fifth), 0.5) * 1e6;
        state.SetLabel(song);
    }
}

void Drawn(benchmark::State& state) {
    const int challenge = static_cast<int>(state.range(0));
    for (auto _ : state) {
        BenchGame game(540, 960);
        std::vector<FrameCost> costs;
        if (!Play(state, game, challenge, true, costs)) return;
        state.counters["p99_ms"] = bench::Quantile(Walls(costs), 0.99) * 1e3;
        state.counters["median_ms"] = bench::Quantile(Walls(costs), 0.5) * 1e3;
        state.counters["max_ms"] = bench::Quantile(Walls(costs), 1) * 1e3;
    }
}

void EachChallenge(benchmark::internal::Benchmark* b) {
    for (int challenge : bench::kChallenges) b->Arg(challenge);
    b->Iterations(1)->Unit(benchmark::kSecond);
}

BENCHMARK(Logic)->Apply(EachChallenge);
BENCHMARK(LateAgainstEarly)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(Drawn)->Apply(EachChallenge);

}  // namespace

BENCHMARK_MAIN();
