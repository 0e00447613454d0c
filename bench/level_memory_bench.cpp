// The 55 challenges on Hard one after another in one run of the game, each played by a perfect player
// (bot 0) to its medal screen, with its first seconds and its medal screen drawn at 540x960.
//
// "rss_after_5_mb" and "rss_after_55_mb": the process's resident memory on the medal screen of the 5th
// and of the 55th level (and every tenth between); "growth_pct" the second over the first (target: within
// 5%). "peak_mb": the most the process held at any moment (target: under 300). "grades_S" counts the medals
// graded S, "errors" the errors logged.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "level_run.h"

namespace {

constexpr int kLevels = 55;

void FiftyFiveLevels(benchmark::State& state) {
    for (auto _ : state) {
        bench::BenchGame game;
        double after5 = 0, after55 = 0;
        int gradesS = 0;
        for (int level = 1; level <= kLevels; ++level) {
            std::vector<bench::FrameCost> costs;
            if (!game.Ok() || !game.Run(bench::StartLevel(level) + "draw on\nwait 5\ndraw off\n") ||
                !game.PlayToMedal(costs) || !game.Run("draw on\nwait 1\ndraw off\n")) {
                state.SkipWithError(("level " + std::to_string(level) + ": " + game.error).c_str());
                return;
            }
            gradesS += bench::BenchGame::Grade() == "S";
            const double rss = bench::StatusKb("VmRSS") / 1024;
            if (level == 5) after5 = rss;
            if (level == kLevels) after55 = rss;
            if (level % 10 == 0) state.counters["rss_after_" + std::to_string(level) + "_mb"] = rss;
        }
        state.counters["rss_after_5_mb"] = after5;
        state.counters["rss_after_55_mb"] = after55;
        state.counters["growth_pct"] = (after55 / after5 - 1) * 100;
        state.counters["peak_mb"] = bench::StatusKb("VmHWM") / 1024;
        state.counters["grades_S"] = gradesS;
        state.counters["errors"] = game.ErrorsLogged();
    }
}

BENCHMARK(FiftyFiveLevels)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
