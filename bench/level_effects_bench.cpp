// The heaviest challenges, played from the first beat to the medal by a perfect player and drawn every
// frame at 540x960 on the scripted host (on a machine without a GPU, the software renderer). Counters:
// "fps", frames drawn per second of wall time over the song; "worst_fps", the same over its slowest second;
// "compiles", shader passes compiled once the song had begun (every one would stall its frame; 0 expected);
// "errors", errors logged during the run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/game.h"
#include "driver.h"
#include "engine/core/log.h"
#include "engine/host/scripted_host.h"
#include "engine/render/shader.h"

namespace {

constexpr int kFps = 60;

void Challenge(benchmark::State& state) {
    const int challenge = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        const auto data = std::filesystem::temp_directory_path() /
                          ("quor-bench-" + std::to_string(challenge) + "-" + std::to_string(std::rand()));
        std::filesystem::create_directories(data);
        engine::HostSettings settings;
        settings.width = 540;
        settings.height = 960;
        settings.fps = kFps;
        settings.dataFolder = data;
        engine::ScriptedHost host(settings);
        if (!host.Open()) {
            state.SkipWithError("the scripted host does not open");
            return;
        }
        engine::Log::SetEcho(false);
        quor::Game::Install(host);
        std::ostringstream out, err;
        drive::Driver driver(host, out);
        const std::string start =
            "level " + std::to_string(challenge) + " normal challenge\nbot 0\ndraw on\nuntil beat 0\n";
        if (!driver.Run(drive::ParseScript(start), err)) {
            state.SkipWithError(err.str().c_str());
            return;
        }
        const int compilesBefore = engine::Shaders::CompileCount();
        const int errorsBefore = engine::Log::Count(engine::LogLevel::Error);
        state.ResumeTiming();

        const auto second = drive::ParseScript("wait 1\n");
        double seconds = 0, worst = 0;
        int frames = 0;
        while (quor::Game::SongBeat()) {
            const auto begin = std::chrono::steady_clock::now();
            if (!driver.Run(second, err)) break;
            const double spent =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            seconds += spent;
            worst = std::max(worst, spent);
            frames += kFps;
        }

        state.PauseTiming();
        state.counters["fps"] = seconds > 0 ? frames / seconds : 0;
        state.counters["worst_fps"] = worst > 0 ? kFps / worst : 0;
        state.counters["compiles"] = engine::Shaders::CompileCount() - compilesBefore;
        state.counters["errors"] = engine::Log::Count(engine::LogLevel::Error) - errorsBefore;
        quor::Game::Shutdown();
        engine::Log::SetEcho(true);
        std::filesystem::remove_all(data);
        state.ResumeTiming();
    }
}

BENCHMARK(Challenge)->Arg(44)->Arg(50)->Arg(55)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
