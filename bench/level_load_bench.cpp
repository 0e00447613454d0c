// Waiting times a player sees.
//
// FirstFrame: from starting a fresh process to the end of drawing its first frame, in the player's window
// host (under SDL_VIDEODRIVER=offscreen, or on the X display when one is set), with a fresh user folder.
// The benchmark starts itself again with --first-frame, which opens the game as the player's program
// does, runs one frame and prints when that frame was drawn. "median_ms", "max_ms" over the starts
// (target: at most 500).
//
// CachedLoad/N: challenge N on Hard is loaded once (its bundle then sits in the cache), then loaded again
// from the level, as the hub does with the bundle in memory, drawn every frame at 540x960. The frames of
// that transition are paced as the window host paces them (none shorter than 1/60 s, background work
// going on meanwhile); "beyond_fades_ms" is the wall time the whole transition took past the durations
// its colour fade declares (target: at most 500). "stalls_ms" is the part spent in frames longer than
// 1/60 s, "worst_frame_ms" the slowest frame.

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "engine/host/window_host.h"
#include "engine/render/graphics_device.h"
#include "gameplay/loader/fade_color_effect.h"
#include "gameplay/loader/level_loader.h"
#include "gameplay/loader/loader.h"
#include "level_run.h"

extern char** environ;

namespace {

double Monotonic() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The player's host, stopped after its first frame.
class FirstFrameHost : public engine::WindowHost {
public:
    using WindowHost::WindowHost;
    // The first pass of Run: the waiting events, one frame, drawn and shown; as in Run, the frame does not
    // wait for work on worker threads (the menu sounds decoding).
    void FirstFrame() {
        engine_->waitForBackgroundJobs = false;
        std::vector<SDL_Event> events;
        SDL_Event event;
        while (SDL_PollEvent(&event)) events.push_back(event);
        Step(bench::kFrameSeconds, events);
        Draw();
        graphics_->SwapBuffers();
        glFinish();
    }
};

// --first-frame FOLDER: the game as main() starts it, with FOLDER as the user folder; prints the
// monotonic time at which its first frame was drawn.
int FirstFrameChild(const char* folder) {
    engine::HostSettings settings;
    settings.dataFolder = folder;
    FirstFrameHost host(settings);
    if (!host.Open()) return 1;
    quor::Game::Install(host);
    host.FirstFrame();
    std::printf("%.9f\n", Monotonic());
    std::fflush(stdout);
    quor::Game::Shutdown();
    return 0;
}

std::string SelfPath() {
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
}

// Seconds from spawning a child in --first-frame mode to its first frame; negative on failure.
double StartOnce(const std::string& self) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("quor-bench-start-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::string mode = "--first-frame", folderText = folder.string();
    char* argv[] = {const_cast<char*>(self.c_str()), mode.data(), folderText.data(), nullptr};
    pid_t child = 0;
    const double start = Monotonic();
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 1;
    if (spawned == 0) waitpid(child, &status, 0);
    std::filesystem::remove_all(folder);
    if (spawned != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) return -1;
    return std::atof(text.c_str()) - start;
}

void FirstFrame(benchmark::State& state) {
    const std::string self = SelfPath();
    for (auto _ : state) {
        std::vector<double> seconds;
        for (int run = 0; run < 10; ++run) {
            const double spent = StartOnce(self);
            if (spent < 0) {
                state.SkipWithError("the game did not start in a child process");
                return;
            }
            seconds.push_back(spent);
        }
        state.counters["median_ms"] = bench::Quantile(seconds, 0.5) * 1e3;
        state.counters["max_ms"] = bench::Quantile(seconds, 1) * 1e3;
    }
}

void CachedLoad(benchmark::State& state) {
    const int challenge = static_cast<int>(state.range(0));
    for (auto _ : state) {
        bench::BenchGame game;
        if (!game.Ok() || !game.Run(bench::StartLevel(challenge) + "wait 2\ndraw on\nwait 0.5\n")) {
            state.SkipWithError(game.error.c_str());
            return;
        }
        // As on the window host: frames go on while workers run, each one no shorter than 1/60 s.
        game.Host().GetEngine().waitForBackgroundJobs = false;
        const double start = bench::Now();
        LevelLoader::Instance().LoadLevelChallenge();
        const auto* fade = dynamic_cast<const FadeColorEffect*>(Loader::Instance().Effect());
        if (!fade) {
            state.SkipWithError("the level does not load with a colour fade");
            return;
        }
        const double fades = fade->fadeOutOffset + fade->fadeOutDelay + fade->fadeInOffset +
                             fade->fadeInDelay + fade->delayAfter.value_or(0.f);
        double stalls = 0, worst = 0;
        for (int frame = 0; quor::Game::TransitionRunning(); ++frame) {
            if (frame > 60 * bench::kFps) {
                state.SkipWithError("the transition did not end");
                return;
            }
            const double begin = bench::Now();
            const double wall = game.Frame().wall;
            stalls += std::max(0.0, wall - bench::kFrameSeconds);
            worst = std::max(worst, wall);
            std::this_thread::sleep_until(std::chrono::steady_clock::time_point(
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                    std::chrono::duration<double>(begin + bench::kFrameSeconds))));
        }
        const double shown = bench::Now() - start;
        if (game.SceneName() != LevelLoader::LevelSceneName) {
            state.SkipWithError(("the level did not load again: " + bench::BenchGame::LastError()).c_str());
            return;
        }
        state.counters["fades_ms"] = fades * 1e3;
        state.counters["beyond_fades_ms"] = (shown - fades) * 1e3;
        state.counters["stalls_ms"] = stalls * 1e3;
        state.counters["worst_frame_ms"] = worst * 1e3;
        state.counters["errors"] = game.ErrorsLogged();
    }
}

BENCHMARK(FirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CachedLoad)->Arg(1)->Arg(44)->Arg(50)->Arg(55)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--first-frame") return FirstFrameChild(argv[2]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
