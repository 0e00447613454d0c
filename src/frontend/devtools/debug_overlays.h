#pragma once
// Development overlays: the song clock with the frame rate, the songs the current save has unlocked, and a
// holder of overlays that removes itself.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
}
class RhythmManager;

// The beat of the scene's song clock with a bar that fills once a beat, and the frame rate averaged over
// fpsUpdateInterval:
//
//     Beat : 12 ----......
//     60.00 FPS
//
// Without a song clock in the scene only the frame rate shows.
class DebugText : public engine::Component {
public:
    float fpsUpdateInterval = 0.5f;  // seconds

    // The beat line for a beat: "Beat : " + the whole beat + " " + ten marks, "-" for each tenth of the
    // beat gone by, "." for the rest.
    static std::string BeatLine(float currentBeat, float progressInCurrentBeat);
    // "60.00 FPS".
    static std::string FpsLine(float fps);

    float Fps() const { return fps; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<RhythmManager> rhythmComponent;
    float accum = 0;  // per-frame rates summed over the interval
    int frames = 0;
    float timeleft = 0;  // seconds left in the interval
    float fps = 0;       // the last average
    engine::Ref<engine::Text> textComponent;
};

// The titles of the songs the current save has unlocked, one a line, in the save's order; an id the
// catalogue does not know shows as itself, marked.
class SaveDebugText : public engine::Component {
public:
    static std::string Describe();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Text> textComponent;
};

// Removes its own object (and the overlays below it) at the end of the frame it starts in. In that frame
// only, in development builds, F11 shows or hides its direct children.
class DebugManager : public engine::Component {
public:
    static constexpr const char* Key = "F11";

    bool Shown() const { return show; }

protected:
    void Start() override;
    void Update() override;

private:
    bool show = false;
};
