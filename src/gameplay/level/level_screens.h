#pragma once
// What the level controller asks of the parts of the level that live in higher layers: the phone pause
// menu and the game-over screen (the level's screens), and the camera's image effects (the effects layer).
//
// A screen implements its interface as a scene component deriving from both engine::Component and the
// interface; Current() finds it in the loaded scenes. The image effects are installed once at start-up.
// Without them the level still plays: the pause action pauses directly, death stops the level by itself,
// and the camera gets no glitch.

#include <string_view>

namespace engine {
class Component;
class Object;
}  // namespace engine

// The phone's pause menu.
class LevelPauseMenu {
public:
    virtual ~LevelPauseMenu() = default;

    // Opens the menu and pauses the level (only while the level can be played).
    virtual void Pause() = 0;
    // Closes the menu and resumes the level.
    virtual void Continue() = 0;

    // The loaded scenes' menu; nullptr when they have none.
    static LevelPauseMenu* Current();
};

// The game-over screen.
class LevelGameOver {
public:
    virtual ~LevelGameOver() = default;

    // Starts the screen's sequence; it pauses the music and the level's animators and cancels every tween.
    virtual void Show() = 0;
    // The screen takes the retry and quit choices.
    virtual bool AllowQuit() const = 0;

    static LevelGameOver* Current();
};

// The image effects the level puts on its cameras.
class LevelImageEffects {
public:
    virtual ~LevelImageEffects() = default;

    // Adds a glitch effect to a camera's object. The returned component has the float members
    // "DisplacementIntensity" and "ColorIntensity", which the level tweens by name.
    virtual engine::Component* AddGlitch(engine::Object& camera, float glitchInterval,
                                         float displacementProbability, float colorProbability) = 0;
    // The pixelation effect on a camera's object; nullptr when it has none.
    virtual engine::Component* FindPixelation(engine::Object& camera) = 0;
    // The pixelation's float member giving its block size (1: no pixelation).
    virtual std::string_view PixelationMember() const = 0;

    // The installed effects; nullptr when none are.
    static LevelImageEffects* Get();
    // Not owned; nullptr removes them.
    static void Install(LevelImageEffects* effects);
};
