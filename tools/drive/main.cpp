// quor-drive: runs the real game on the scripted host, with no display or sound card.
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "app/game.h"
#include "data/state/data_manager.h"
#include "driver.h"
#include "engine/core/log.h"
#include "engine/host/scripted_host.h"

namespace {

// create_directory returns true only when it made the folder itself, so a name that already exists
// is passed over and another random suffix is tried. The suffix lets several runs with one seed go
// on side by side without sharing user data.
std::filesystem::path FreshDataFolder(uint64_t seed) {
    auto base = std::filesystem::temp_directory_path();
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto folder = base / ("quor-drive-" + std::to_string(seed) + "-" + std::to_string(random()));
        if (std::filesystem::create_directory(folder)) return folder;
    }
    return base / "quor-drive";
}

// Removes the fresh user folder when the run ends, whichever way it ends.
struct RemovedAtExit {
    std::filesystem::path folder;
    // The error_code overload keeps a failed removal from throwing out of the destructor. An empty
    // path means the user named the folder with --data, and that one is left in place.
    ~RemovedAtExit() {
        std::error_code ignored;
        if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
    }
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Runs the game from a script on the scripted host"};
    std::string dataDir, size = "540x960", backend, scriptPath;
    uint64_t seed = 1;
    int fps = 60;
    app.add_option("--data", dataDir, "User folder (default: a fresh temporary folder)");
    app.add_option("--seed", seed, "Random seed");
    app.add_option("--size", size, "Screen size WxH");
    app.add_option("--fps", fps, "Frames a second")->check(CLI::Range(1, 1000));
    app.add_option("--backend", backend, "Backend address (default: the embedded backend)");
    bool realtime = false;
    app.add_flag("--realtime", realtime,
                 "Frames keep pace with the wall clock and do not wait for the network (to watch downloads)");
    bool desktop = false;
    app.add_flag(
        "--desktop", desktop,
        "The desktop variant of the game (its challenge HUD and level flow) in place of the phone's");
    app.add_option("script", scriptPath, "Script file, or - for standard input")->required();
    CLI11_PARSE(app, argc, argv);

    int width = 0, height = 0;
    // Both numbers must be read: "540x960" gives 540 and 960, while "540" fills only one and
    // "0x960" fails the range test. Bad arguments end with status 2, a failed run with 1.
    if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        std::cerr << "quor-drive: --size must be WxH\n";
        return 2;
    }
    std::stringstream source;
    if (scriptPath == "-") {
        source << std::cin.rdbuf();
    } else {
        std::ifstream file(scriptPath);
        if (!file) {
            std::cerr << "quor-drive: cannot read " << scriptPath << "\n";
            return 2;
        }
        source << file.rdbuf();
    }
    auto commands = drive::ParseScript(source.str());

    engine::HostSettings settings;
    settings.width = width;
    settings.height = height;
    settings.fps = fps;
    settings.seed = seed;
    settings.dataFolder = dataDir.empty() ? FreshDataFolder(seed) : std::filesystem::path(dataDir);
    // Declared before the host and the driver, so it is destroyed after them and the folder goes
    // only once they are gone. The early return after a failed Open cleans up too.
    const RemovedAtExit fresh{dataDir.empty() ? settings.dataFolder : std::filesystem::path()};
    // The last argument replaces a value already in the environment; without --backend an
    // inherited value stays as it is.
    if (!backend.empty()) setenv("QUOR_BACKEND_URL", backend.c_str(), 1);

    // Set before Install, so the game starts with the variant already chosen.
    DataManager::IsMobileVersion = !desktop;
    engine::ScriptedHost host(settings);
    if (!host.Open()) return 1;
    quor::Game::Install(host);
    drive::DriverOptions options;
    options.realtime = realtime;
    drive::Driver driver(host, std::cout, options);
    bool ok = driver.Run(commands, std::cerr);
    // Runs after a failed script as well, while the host and driver still exist.
    quor::Game::Shutdown();
    return ok ? 0 : 1;
}
