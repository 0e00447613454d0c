#pragma once
// The player's host: a resizable portrait window, real audio and input, paced at the target frame rate.

#include "engine/host/host.h"

struct SDL_Window;

namespace engine {

class WindowHost : public Host {
public:
    explicit WindowHost(HostSettings settings);
    ~WindowHost() override;

    // Runs frames until the engine asks to quit or the window is closed. Returns the exit status.
    int Run();

private:
    std::unique_ptr<GraphicsDevice> CreateGraphics() override;
    SDL_Window* window_ = nullptr;
};

}  // namespace engine
