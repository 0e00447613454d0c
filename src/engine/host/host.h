#pragma once
// What the window host and the scripted host share: the engine with its clock, input, audio device,
// graphics device and sound mixer, and the order of one frame.
//
// A frame: input.BeginFrame, the frame's events, the engine frame (network poll, components, physics,
// routines, animation), then the audio device and mixer advance by the same time. Drawing is separate,
// since the scripted host draws only when asked.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/audio_device.h"

union SDL_Event;

namespace engine {

class Engine;
class Input;
class GraphicsDevice;
class SoundMixer;
class RenderPipeline;

struct HostSettings {
    int width = 540;  // screen pixels, portrait
    int height = 960;
    int fps = 60;  // target frame rate
    uint64_t seed = 1;
    std::filesystem::path dataFolder;  // empty: the platform's default user folder
    AudioMode audio = AudioMode::Real;
};

class Host {
public:
    explicit Host(HostSettings settings);
    virtual ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Brings up graphics (window or headless) and audio. False after a one-line message when no usable
    // OpenGL ES 3 exists.
    bool Open();

    Engine& GetEngine() { return *engine_; }
    Input& GetInput() { return *input_; }
    AudioDevice& Audio() { return *audio_; }
    SoundMixer& Mixer() { return *mixer_; }
    const HostSettings& Settings() const { return settings_; }

    // Runs one frame of dt seconds with these events.
    void Step(double dt, std::span<const SDL_Event> events);
    // Draws every camera and overlay into the screen.
    void Draw();
    // The screen changed size (pixels).
    void Resize(int width, int height);
    int ScreenWidth() const { return settings_.width; }
    int ScreenHeight() const { return settings_.height; }

    // Writes the last drawn screen as PNG (or JPEG by extension); false with a logged error.
    bool SaveScreenshot(const std::filesystem::path& path);

protected:
    virtual std::unique_ptr<GraphicsDevice> CreateGraphics() = 0;
    // Called right after the input's frame begins, to hand it made-up input (scripted host).
    virtual void FeedInput() {}

    HostSettings settings_;
    // Destroyed in reverse: the engine (and every component) goes before the devices it uses.
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<GraphicsDevice> graphics_;
    std::unique_ptr<RenderPipeline> pipeline_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<SoundMixer> mixer_;
    double elapsed_ = 0;            // seconds of frames run (unscaled, uncapped)
    long long renderedFrames_ = 0;  // loopback audio frames mixed so far
};

}  // namespace engine
