#pragma once
// A scripted player for scripted runs: it presses (and holds) every tick of the level in the first frame
// at or after a fixed offset from the tick's beat, through the same keys or touch pads a player uses. It
// only plans: before each frame it says which keys go down or up, or where fingers touch or lift, and the
// caller feeds those events to the host. It never calls the judge.
//
// Keys: Left plays X and the left trigger, Up Y, Down A, Right B and the right trigger; on the touch pad the
// four pads, the left and right ones also being the triggers. A plain tick is pressed for one frame, a hold
// until the first frame at or after its end. Ticks whose moment has passed when the bot starts, or comes
// back to a level, are left alone; a press on an input still down from the tick before is preceded by a
// frame with it up.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

class MusicsheetManager;

class LevelBot {
public:
    enum class Device { Keys, Touch };
    // The four physical inputs.
    enum class Pad { Left = 0, Up = 1, Down = 2, Right = 3 };

    struct Event {
        bool down = false;
        Pad pad = Pad::Left;
        std::string key;           // Keys: the SDL key name
        int64_t finger = 0;        // Touch: the finger's id
        engine::Vec2 point{0, 0};  // Touch: pixels, origin top left
    };

    LevelBot(float offsetSeconds, Device device) : offset_(offsetSeconds), device_(device) {}

    float OffsetSeconds() const { return offset_; }
    Device GetDevice() const { return device_; }

    // The events to feed before the next frame, which lasts `frameSeconds`.
    std::vector<Event> NextFrame(float frameSeconds);
    // The events that lift whatever the bot holds (when it is switched off).
    std::vector<Event> ReleaseAll();

    static const char* KeyName(Pad pad);
    static constexpr int64_t kFirstFinger = 101;  // finger ids kFirstFinger + pad

private:
    struct Planned {
        float beat = 0;
        float end = 0;  // beat at which a hold is let go; the beat itself for a plain tick
        Pad pad = Pad::Left;
        bool done = false;
    };
    struct PadState {
        bool down = false;
        bool releaseNext = false;       // a tap: up in the next frame
        float holdUntil = 0;            // beat
        std::optional<size_t> waiting;  // a tick whose press waits for a frame with the input up
    };

    void Reset(MusicsheetManager& sheet, float nowBeat);
    Event Press(Pad pad, bool down) const;
    std::optional<engine::Vec2> PadPoint(Pad pad) const;

    float offset_;
    Device device_;
    engine::Ref<MusicsheetManager> sheet_;  // the level the plan was made for
    std::vector<Planned> ticks_;            // by beat
    size_t next_ = 0;                       // the first tick not pressed yet
    std::array<PadState, 4> pads_{};
};
