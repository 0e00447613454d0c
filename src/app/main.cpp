// Quor: the player's program.
#include <chrono>
#include <cstdio>

#include "app/game.h"
#include "engine/host/window_host.h"

int main() {
    engine::HostSettings settings;  // portrait 540x960 at 60 frames a second
    // Each launch draws its own fights and shakes; scripted runs keep a fixed seed.
    settings.seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    engine::WindowHost host(settings);
    if (!host.Open()) return 1;
    quor::Game::Install(host);
    int status = host.Run();
    quor::Game::Shutdown();
    return status;
}
