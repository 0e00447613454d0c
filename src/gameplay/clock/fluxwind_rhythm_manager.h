#pragma once
// The utility library's older song clock, which only the older sequencer (CScriptManager) follows. It is
// the game's song clock (AudioSongClock) with plain frame time between audio readings and no pitch of its
// own. Its Instance never creates one.

#include "gameplay/clock/audio_song_clock.h"
#include "toolkit/script/song_time_source.h"

class FluxwindRhythmManager : public AudioSongClock, public KestradToolbox::FluxwindTimeSource {
public:
    static void DeclareMembers(KestradToolbox::Members<FluxwindRhythmManager>& m);

    FluxwindRhythmManager() : AudioSongClock(DeadReckoning::FrameTime) {}

    // The cached clock while its object lives, else the first one among active objects; nullptr when none.
    static FluxwindRhythmManager* Instance();

    float CurrentBeat() const override { return AudioSongClock::CurrentBeat(); }
    void SetCurrentBeat(float beat) override { AudioSongClock::SetCurrentBeat(beat); }
    bool IsPlaying() const override { return AudioSongClock::IsPlaying(); }
};
