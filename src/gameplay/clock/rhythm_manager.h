#pragma once
// The song clock of a level scene (AudioSongClock): between audio readings it runs on frame time times the
// source's pitch. One per scene, reached through Instance().
//
// Add it after the object's audio sources, and before the level controller hands it the clip. The
// sequencer's beat mode and the beat events find it as the scene's SongTimeSource.

#include "gameplay/clock/audio_song_clock.h"
#include "toolkit/script/song_time_source.h"

class RhythmManager : public AudioSongClock, public KestradToolbox::SongTimeSource {
public:
    static void DeclareMembers(KestradToolbox::Members<RhythmManager>& m);

    RhythmManager() : AudioSongClock(DeadReckoning::FrameTimesPitch) {}

    // The clock of the loaded scenes: the cached one while its object lives, else the first one found among
    // active objects; nullptr when there is none.
    static RhythmManager* Instance();

    // Through to the audio source in use; 1 without a source.
    float Pitch() const;
    void SetPitch(float pitch);

    float CurrentBeat() const override { return AudioSongClock::CurrentBeat(); }
    void SetCurrentBeat(float beat) override { AudioSongClock::SetCurrentBeat(beat); }
    bool IsPlaying() const override { return AudioSongClock::IsPlaying(); }
};
