#pragma once
// The song clock of a level scene: it owns the audio sources of its object, follows the one that plays the
// song, and gives the smoothed song time in seconds and the song position in beats. One per scene, reached
// through Instance().
//
// It steps before every other component (ExecutionOrder), so readers in the same frame see this frame's
// time. Add it after the object's audio sources, and before the level controller hands it the clip.
// The sequencer's beat mode and the beat events find it as the scene's SongTimeSource.

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "gameplay/clock/song_clock.h"
#include "toolkit/base/members.h"
#include "toolkit/script/song_time_source.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class RhythmManager : public engine::Component, public KestradToolbox::SongTimeSource {
public:
    static void DeclareMembers(KestradToolbox::Members<RhythmManager>& m);

    // The clock of the loaded scenes: the cached one while its object lives, else the first one found among
    // active objects; nullptr when there is none.
    static RhythmManager* Instance();

    float offset = 0;  // seconds of audio before beat 0: the sheet's offset plus the player's audio offset
    float bpm = 120;   // beats per minute, > 0

    // Through to the audio source in use; 1 and no clip without a source.
    float Pitch() const;
    void SetPitch(float pitch);
    std::shared_ptr<engine::AudioClip> Clip() const;
    void SetClip(std::shared_ptr<engine::AudioClip> clip);

    float BeatLength() const { return 60.f / bpm; }  // seconds
    float CurrentTime() const;                       // seconds
    float CurrentBeat() const override;
    // Seeks to that beat, within the clip; nothing without a clip. The loop count stays.
    void SetCurrentBeat(float beat) override;
    // CurrentBeat's fraction, in [0, 1).
    float ProgressInCurrentBeat() const;
    // CurrentTime over the clip's length; 0 without a clip.
    float TotalProgress() const;
    int LoopCount() const { return clock_.LoopCount(); }

    bool IsPlaying() const override;
    void Play();
    void Pause();
    // Stops the source and seeks to 0.
    void Stop();
    // Seeks to `seconds`, within the clip (the source lands on hundredths of a second).
    void SetTime(float seconds);
    // Seeks to that fraction of the clip.
    void SetTimeInPercent(float ratio);

    // The source in use: the first with a clip, else the first; nullptr when the object has none.
    engine::AudioSource* Source() const { return audioSource_.Get(); }

    int ExecutionOrder() const override { return -1000; }

protected:
    void Awake() override;
    void Update() override;

private:
    // The clip of the source in use, without touching its reference count (CurrentBeat is read very often).
    const engine::AudioClip* CurrentClip() const;
    // The source position read back after a seek, in seconds.
    double SourceTime() const;

    std::vector<engine::Ref<engine::AudioSource>> audioSources_;  // every source of the object, when made
    engine::Ref<engine::AudioSource> audioSource_;
    SongClock clock_;
};
