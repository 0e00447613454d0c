#pragma once
// What the level benchmarks share: a fresh game on the scripted host in a temporary user folder, driven
// by quor-drive scripts and stepped one frame at a time, with the cost of each frame kept.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/game.h"
#include "driver.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/host/scripted_host.h"
#include "gameplay/level/level_readout.h"
#include "gameplay/loader/level_loader.h"

namespace bench {

constexpr int kFps = 60;
constexpr double kFrameSeconds = 1.0 / kFps;
constexpr int kChallenges[] = {1, 44, 50, 55};

inline double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// CPU seconds of the calling thread: what a frame costs without the time the machine gave to others.
inline double ThreadCpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Kilobytes of a "VmRSS" or "VmHWM" line of /proc/self/status.
inline double StatusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::atof(line.c_str() + field.size() + 1);
    return 0;
}

// The q-quantile (0..1) of some values, nearest rank; 0 when there are none.
inline double Quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(rank, values.size() - 1)];
}

struct FrameCost {
    double wall = 0;  // seconds
    double cpu = 0;   // seconds of this thread
};

class BenchGame {
public:
    explicit BenchGame(int width = 540, int height = 960) {
        std::random_device random;
        folder_ = std::filesystem::temp_directory_path() / ("quor-bench-" + std::to_string(random()));
        std::filesystem::create_directories(folder_);
        engine::HostSettings settings;
        settings.width = width;
        settings.height = height;
        settings.fps = kFps;
        settings.dataFolder = folder_;
        host_ = std::make_unique<engine::ScriptedHost>(settings);
        if (!host_->Open()) {
            error = "the scripted host does not open";
            return;
        }
        engine::Log::SetEcho(false);
        quor::Game::Install(*host_);
        driver_ = std::make_unique<drive::Driver>(*host_, out_);
        errorsAtStart_ = engine::Log::Count(engine::LogLevel::Error);
    }

    ~BenchGame() {
        if (driver_) quor::Game::Shutdown();
        driver_.reset();
        host_.reset();
        engine::Log::SetEcho(true);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    bool Ok() const { return error.empty(); }

    // Runs a script; false with `error` set when a line fails.
    bool Run(const std::string& script) {
        if (!driver_) return false;
        std::ostringstream err;
        if (!driver_->Run(drive::ParseScript(script), err)) error = err.str();
        return Ok();
    }

    // One frame, with the bot's presses, timed.
    FrameCost Frame() {
        // Any wait shorter than a frame runs exactly one.
        static const auto oneFrame = drive::ParseScript("wait 0.001\n");
        std::ostringstream err;
        const double wall = Now(), cpu = ThreadCpu();
        driver_->Run(oneFrame, err);
        return {Now() - wall, ThreadCpu() - cpu};
    }

    // Frames until the level's medal screen shows, each one's cost kept; false on a time-out.
    bool PlayToMedal(std::vector<FrameCost>& costs, double timeoutSeconds = 900) {
        for (int frame = 0; frame < timeoutSeconds * kFps; ++frame) {
            if (SceneName() == LevelLoader::MedalSceneName && !quor::Game::TransitionRunning()) return true;
            costs.push_back(Frame());
        }
        error = "the medal screen did not show";
        return false;
    }

    const std::string& SceneName() { return host_->GetEngine().ActiveScene().Name(); }
    engine::ScriptedHost& Host() { return *host_; }
    int ErrorsLogged() const { return engine::Log::Count(engine::LogLevel::Error) - errorsAtStart_; }
    // The last error logged, for a message.
    static std::string LastError() {
        std::string last;
        for (const engine::LogEntry& entry : engine::Log::Entries())
            if (entry.level == engine::LogLevel::Error) last = entry.message;
        return last;
    }
    // The grade letter on the medal screen, "?" elsewhere.
    static std::string Grade() {
        const LevelReadout readout = LevelReadout::Take();
        return readout.result ? LevelReadout::GradeLetter(readout.result->grade) : "?";
    }

    std::string error;

private:
    std::filesystem::path folder_;
    std::ostringstream out_;
    std::unique_ptr<engine::ScriptedHost> host_;
    std::unique_ptr<drive::Driver> driver_;
    int errorsAtStart_ = 0;
};

inline std::string StartLevel(int challenge, const char* difficulty = "hard") {
    return "level " + std::to_string(challenge) + " " + difficulty + " challenge\nbot 0\n";
}

}  // namespace bench
