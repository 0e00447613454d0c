// Quor: the player's program.
#include <cstdio>

#include "app/game.h"
#include "engine/host/window_host.h"

int main() {
    engine::HostSettings settings;  // portrait 540x960 at 60 frames a second
    engine::WindowHost host(settings);
    if (!host.Open()) return 1;
    quor::Game::Install(host);
    int status = host.Run();
    quor::Game::Shutdown();
    return status;
}
