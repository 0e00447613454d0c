#pragma once
// The scripted host: virtual time in fixed frames, as fast as the machine allows, no display or sound
// card. Audio is mixed on a loopback device sample for sample with virtual time; drawing happens only
// when asked (or every frame once DrawEveryFrame is set). The same seed and inputs give the same run.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/host/host.h"

namespace engine {

class ScriptedHost : public Host {
public:
    explicit ScriptedHost(HostSettings settings);
    ~ScriptedHost() override;

    // One frame of 1/fps seconds.
    void StepFrame();
    void StepSeconds(double seconds);
    // Steps until the condition holds or the virtual time-out passes; false on time-out.
    bool StepUntil(const std::function<bool()>& condition, double timeoutSeconds);
    double VirtualTime() const { return virtualTime_; }

    bool drawEveryFrame = false;
    double networkWaitSeconds = 20;  // real seconds a frame may wait for the network
    // Draws the current frame now (for a screenshot).
    void DrawNow();

    // Input for the next frame; positions in pixels, origin top left.
    void Tap(Vec2 position);  // down this frame, up the next
    void TouchDown(int64_t id, Vec2 position);
    void TouchUp(int64_t id, Vec2 position);
    bool Key(const std::string& name, bool down);  // false when SDL knows no such key
    void KeyPress(const std::string& name);        // down this frame, up the next
    void Queue(std::function<void()> input) { pending_.push_back(std::move(input)); }

private:
    std::unique_ptr<GraphicsDevice> CreateGraphics() override;
    void FeedInput() override;
    // Network answers arrive in real time while frames run in virtual time: before each frame, wait (in
    // real time, bounded) until no request is running, so a request takes one frame and runs repeat.
    void SettleNetwork();

    double virtualTime_ = 0;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> nextFrame_;
};

}  // namespace engine
