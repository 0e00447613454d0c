#pragma once
// A song clock as the sequencers and the beat events see it. The toolkit sits below the song clocks, so it
// owns this small interface and each clock implements it: a scene component deriving from both
// engine::Component and the interface is found by Current().
//
// There are two lines of clocks, each with its own face, so that a sequencer only ever follows the clock of
// its line: the game's song clock (SongTimeSource: the sequencer KScriptManager and the beat events) and the
// utility library's older one (FluxwindTimeSource: the older sequencer CScriptManager).

#include "engine/core/ref.h"

namespace KestradToolbox {

template <typename Line>
class BasicSongTimeSource {
public:
    virtual ~BasicSongTimeSource() = default;

    // The song position in beats (negative before beat 0).
    virtual float CurrentBeat() const = 0;
    // Seeks the song to that beat.
    virtual void SetCurrentBeat(float beat) = 0;
    virtual bool IsPlaying() const = 0;

    // The clock of this line in the loaded scenes; nullptr when they have none.
    static BasicSongTimeSource* Current();
    // The clock, or an error naming `user` (a std::runtime_error) when the scene has none.
    static BasicSongTimeSource& Required(const char* user);
};

struct GameSongClockLine;
struct FluxwindSongClockLine;

using SongTimeSource = BasicSongTimeSource<GameSongClockLine>;
using FluxwindTimeSource = BasicSongTimeSource<FluxwindSongClockLine>;

extern template class BasicSongTimeSource<GameSongClockLine>;
extern template class BasicSongTimeSource<FluxwindSongClockLine>;

}  // namespace KestradToolbox
