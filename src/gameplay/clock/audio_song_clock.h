#pragma once
// The song clock component both song clocks are: it owns the audio sources of its object, follows the one
// that plays the song, and gives the smoothed song time in seconds and the song position in beats.
//
// The two clocks differ in one thing only: between audio readings the game's clock (RhythmManager) runs on
// frame time times the source's pitch, the utility library's older one (FluxwindRhythmManager) on plain frame
// time. It steps before every other component (ExecutionOrder), so readers in the same frame see this
// frame's time. Add it after the object's audio sources.

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "gameplay/clock/song_clock.h"
#include "toolkit/base/members.h"

namespace engine {
class AudioClip;
}

class AudioSongClock : public engine::Component {
public:
    float offset = 0;  // seconds of audio before beat 0: the sheet's offset plus the player's audio offset
    float bpm = 120;   // beats per minute, > 0

    // Through to the audio source in use; no clip without a source.
    std::shared_ptr<engine::AudioClip> Clip() const;
    void SetClip(std::shared_ptr<engine::AudioClip> clip);

    float BeatLength() const { return 60.f / bpm; }  // seconds
    float CurrentTime() const;                       // seconds
    float CurrentBeat() const;
    // Seeks to that beat, within the clip; nothing without a clip. The loop count stays.
    void SetCurrentBeat(float beat);
    // CurrentBeat's fraction, in [0, 1).
    float ProgressInCurrentBeat() const;
    // CurrentTime over the clip's length; 0 without a clip.
    float TotalProgress() const;
    int LoopCount() const { return clock_.LoopCount(); }

    bool IsPlaying() const;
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

    // The named members both clocks declare.
    template <typename T>
    static void DeclareClockMembers(KestradToolbox::Members<T>& m) {
        m.Field("offset", &T::offset)
            .Field("bpm", &T::bpm)
            .Property("BeatLength", &T::BeatLength)
            .Property("CurrentTime", &T::CurrentTime)
            .Property("CurrentBeat", &T::CurrentBeat, &T::SetCurrentBeat)
            .Property("ProgressInCurrentBeat", &T::ProgressInCurrentBeat)
            .Property("TotalProgress", &T::TotalProgress)
            .Property("IsPlaying", &T::IsPlaying)
            .Method("Play", &T::Play)
            .Method("Pause", &T::Pause)
            .Method("Stop", &T::Stop)
            .Method("SetTime", &T::SetTime)
            .Method("SetTimeInPercent", &T::SetTimeInPercent);
    }

protected:
    enum class DeadReckoning { FrameTimesPitch, FrameTime };
    explicit AudioSongClock(DeadReckoning reckoning) : reckoning_(reckoning) {}

    // The cached clock while its object lives, else the first T among active objects; nullptr when none.
    template <typename T>
    static T* FindClock(engine::Ref<T>& cache) {
        if (T* cached = cache.Get(); cached && !cached->GetObject().IsDestroying()) return cached;
        if (!engine::Engine::Exists()) return nullptr;
        T* found = engine::Engine::Current().FindObjectOfType<T>();
        cache = found;
        return found;
    }

    void Awake() override;
    void Update() override;

private:
    // The clip of the source in use, without touching its reference count (CurrentBeat is read very often).
    const engine::AudioClip* CurrentClip() const;
    // The source position read back after a seek, in seconds.
    double SourceTime() const;

    DeadReckoning reckoning_;
    std::vector<engine::Ref<engine::AudioSource>> audioSources_;  // every source of the object, when made
    engine::Ref<engine::AudioSource> audioSource_;
    SongClock clock_;
};
