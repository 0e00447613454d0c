#pragma once
// The song clock as the sequencer and the beat events see it. The toolkit sits below the game's song clock,
// so it owns this small interface and the clock implements it: a scene component deriving from both
// engine::Component and SongTimeSource is found by Current().

#include "engine/core/ref.h"

namespace engine {
class Component;
}

namespace KestradToolbox {

class SongTimeSource {
public:
    virtual ~SongTimeSource() = default;

    // The song position in beats (negative before beat 0).
    virtual float CurrentBeat() const = 0;
    // Seeks the song to that beat.
    virtual void SetCurrentBeat(float beat) = 0;
    virtual bool IsPlaying() const = 0;

    // The song clock of the loaded scenes; nullptr when they have none.
    static SongTimeSource* Current();
    // The song clock, or an error naming `user` (a std::runtime_error) when the scene has none.
    static SongTimeSource& Required(const char* user);
};

}  // namespace KestradToolbox
