/*
 * Opens an OpenGL ES window and drives the engine in real time. CreateGraphics starts SDL and
 * makes the window and its device; Run then loops over polling events, stepping by the measured
 * time, drawing, swapping and sleeping out the rest of the frame. Run uses engine_ and graphics_
 * unchecked, so both must exist before it is called.
 */
#include "engine/host/window_host.h"

#include <SDL2/SDL.h>

#include <vector>

#include "engine/audio/sound_mixer.h"
#include "engine/core/engine.h"
#include "engine/render/graphics_device.h"
#include "engine/render/render_pipeline.h"

namespace engine {

WindowHost::WindowHost(HostSettings settings) : Host(std::move(settings)) {}

WindowHost::~WindowHost() {
    // The engine and the devices go first; the window after them.
    mixer_.reset();
    // These members belong to the base class, so without explicit resets they would live past this
    // body, and so past the window.
    engine_.reset();
    pipeline_.reset();
    graphics_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
}

std::unique_ptr<GraphicsDevice> WindowHost::CreateGraphics() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "quor: no display: %s\n", SDL_GetError());
        return nullptr;
    }
    // The result is ignored: the window still opens without controllers or haptics.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
    // SDL uses these attributes when it creates the window and context, so they must be set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow("Quor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings_.width,
                               settings_.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        std::fprintf(stderr, "quor: cannot open a window: %s\n", SDL_GetError());
        return nullptr;
    }
    auto device = GraphicsDevice::CreateForWindow(window_);
    if (device) device->SetVsync(false);  // paced by the host, so scripted and real frames match
    return device;
}

int WindowHost::Run() {
    engine_->waitForBackgroundJobs = false;  // a player's frames go on while a worker decodes
    std::vector<SDL_Event> events;
    Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    bool running = true;
    while (running && !engine_->QuitRequested()) {
        events.clear();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    running = false;
                    break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine_->SetFocus(true);
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine_->SetFocus(false);
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                        int w = 0, h = 0;
                        // A high-DPI window can have more pixels than window units, so the size
                        // comes from the drawable and not from the event.
                        graphics_->DrawableSize(w, h);
                        Resize(w, h);
                    }
                    break;
                default:
                    break;
            }
            events.push_back(e);
        }
        // Closing the window skips the frame in which the event arrived.
        if (!running) break;
        Uint64 now = SDL_GetPerformanceCounter();
        // Covers the whole previous turn, its sleep included: 160,000 ticks at 10,000,000 per
        // second give 0.016 s.
        double dt = static_cast<double>(now - last) / static_cast<double>(frequency);
        last = now;
        Step(dt, events);
        Draw();
        graphics_->SwapBuffers();

        // Pace to the target frame rate.
        int fps = engine_->time.targetFrameRate > 0 ? engine_->time.targetFrameRate : settings_.fps;
        double budget = 1.0 / fps;
        double spent =
            static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(frequency);
        // At 60 fps with 5 ms spent, 11.67 ms remain and the cast sleeps 11. The test keeps a
        // negative remainder out of the unsigned cast.
        if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
    }
    return 0;
}

}  // namespace engine
