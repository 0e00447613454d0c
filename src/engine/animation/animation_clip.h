#pragma once
// Animation clips: data made by the content, never by code. A clip shows sprite frames at a frame rate
// and/or moves properties along keyframed curves, and names events at points of its time line.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// One sprite of an atlas.
struct SpriteFrame {
    std::string atlas;
    std::string sprite;  // name inside the atlas (may contain '/')
    std::string Path() const { return atlas + "/" + sprite; }
    bool operator==(const SpriteFrame&) const = default;
};

// What a curve drives: the object's local position, local scale, local rotation (Euler degrees), or the
// colour of its renderer.
enum class AnimatedProperty { Position, Scale, Rotation, Color };
enum class Interpolation { Linear, Step };

struct AnimationCurve {
    struct Key {
        float time;                  // seconds into the clip
        std::array<float, 4> value;  // the first `componentCount` are used
    };
    AnimatedProperty property = AnimatedProperty::Position;
    int firstComponent = 0;  // x/r = 0, y/g = 1, z/b = 2, a = 3
    int componentCount = 1;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<Key> keys;  // by time, at least one

    // Writes the curve's components at `seconds` into `value` (a whole property: 3 or 4 floats). Before the
    // first key it holds the first value, after the last the last.
    void Sample(float seconds, std::span<float> value) const;
};

// A point of a clip's time line that calls a method by name (see animation_events.h).
struct AnimationEvent {
    std::string name;
    float time = 0;  // seconds into the clip
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0;
};

struct AnimationClip {
    std::string name;  // "atlas/clip" for atlas clips
    float length = 0;  // seconds, > 0
    float frameRate = 12;
    bool loop = true;
    std::vector<SpriteFrame> frames;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;  // by time

    // The frame shown `seconds` into the clip (0..length; clamped), or -1 without frames.
    int FrameIndexAt(float seconds) const;
};

}  // namespace engine
