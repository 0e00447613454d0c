/*
 * Drives the engine frame by frame in virtual time, on behalf of a caller rather than a window.
 * Input calls queue closures in pending_, or in nextFrame_ for the release half of a tap or key
 * press, and FeedInput plays them into input_. StepSeconds and StepUntil both advance through
 * StepFrame, the one place where virtualTime_ grows.
 */
#include "engine/host/scripted_host.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <thread>

#include "engine/audio/sound_mixer.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/input/keys.h"
#include "engine/input/synthetic_input.h"
#include "engine/net/web_request.h"
#include "engine/render/graphics_device.h"
#include "engine/render/render_pipeline.h"

namespace engine {
namespace {
HostSettings Scripted(HostSettings s) {
    s.audio = AudioMode::Loopback;
    return s;
}
}  // namespace

ScriptedHost::ScriptedHost(HostSettings settings) : Host(Scripted(std::move(settings))) {}

ScriptedHost::~ScriptedHost() = default;

std::unique_ptr<GraphicsDevice> ScriptedHost::CreateGraphics() {
    // A driver already named in the environment wins. SDL reads these variables when a subsystem
    // starts, so they must be set before that.
    if (!SDL_getenv("SDL_VIDEODRIVER")) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (!SDL_getenv("SDL_AUDIODRIVER")) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    return GraphicsDevice::CreateHeadless();
}

void ScriptedHost::FeedInput() {
    auto now = std::exchange(pending_, {});
    for (auto& input : now) input();
    // Releases become pending only after this frame's input has run, so a tap's down and up fall
    // in different frames.
    pending_ = std::exchange(nextFrame_, {});
}

void ScriptedHost::SettleNetwork() {
    using Clock = std::chrono::steady_clock;
    if (WebRequests::RunningCount() == 0) return;
    auto deadline = Clock::now() + std::chrono::duration<double>(networkWaitSeconds);
    // Past the deadline the frame goes ahead with requests still running.
    while (WebRequests::RunningCount() > 0 && Clock::now() < deadline) {
        WebRequests::Poll();
        if (WebRequests::RunningCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void ScriptedHost::StepFrame() {
    SettleNetwork();
    double dt = 1.0 / settings_.fps;
    Step(dt, {});
    virtualTime_ += dt;
    if (drawEveryFrame) {
        Draw();
        if (graphics_) graphics_->SwapBuffers();
    }
}

void ScriptedHost::StepSeconds(double seconds) {
    // The tolerance absorbs rounding: at 60 fps, sixty additions of 1/60 may end just under 1.0
    // and would otherwise cost a 61st frame. Part frames round up, so 0.04 s takes 3 frames.
    double end = virtualTime_ + seconds - 1e-9;
    while (virtualTime_ < end && !engine_->QuitRequested()) StepFrame();
}

bool ScriptedHost::StepUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    double end = virtualTime_ + timeoutSeconds;
    while (!condition()) {
        // The condition is tested before the time, so it can still succeed after the last frame. A
        // quit request also gives false.
        if (virtualTime_ >= end || engine_->QuitRequested()) return false;
        StepFrame();
    }
    return true;
}

void ScriptedHost::DrawNow() {
    Draw();
}

void ScriptedHost::Tap(Vec2 position) {
    pending_.push_back([this, position] { SyntheticInput(*input_).FingerDown(1, position); });
    nextFrame_.push_back([this, position] { SyntheticInput(*input_).FingerUp(1, position); });
}

void ScriptedHost::TouchDown(int64_t id, Vec2 position) {
    pending_.push_back([this, id, position] { SyntheticInput(*input_).FingerDown(id, position); });
}

void ScriptedHost::TouchUp(int64_t id, Vec2 position) {
    pending_.push_back([this, id, position] { SyntheticInput(*input_).FingerUp(id, position); });
}

bool ScriptedHost::Key(const std::string& name, bool down) {
    // Checked now, so the caller learns of a bad name at once and nothing is queued for it.
    if (!input_->ResolveKey(name)) return false;
    pending_.push_back([this, name, down] { SyntheticInput(*input_).Key(name, down); });
    return true;
}

void ScriptedHost::KeyPress(const std::string& name) {
    if (!input_->ResolveKey(name)) return;
    pending_.push_back([this, name] { SyntheticInput(*input_).Key(name, true); });
    nextFrame_.push_back([this, name] { SyntheticInput(*input_).Key(name, false); });
}

}  // namespace engine
