#pragma once
// Frame time. All values in seconds.

namespace engine {

struct Time {
    float deltaTime = 0;          // scaled by timeScale, capped by maximumDeltaTime
    float unscaledDeltaTime = 0;  // capped by maximumDeltaTime
    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.f / 3.f;
    int targetFrameRate = 60;
    long long frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace engine
