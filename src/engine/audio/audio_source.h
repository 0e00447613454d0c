#pragma once
// The component that plays one clip from a scene object: a voice owned by the object, stopped when the
// component is disabled or destroyed.

#include <cstdint>
#include <memory>

#include "engine/audio/audio_voice.h"
#include "engine/core/component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other) = default;  // the copy is stopped (see AudioVoice)

    bool playOnAwake = false;  // starts playing each time the component is enabled

    AudioVoice& Voice() { return voice_; }
    const AudioVoice& Voice() const { return voice_; }

    const std::shared_ptr<AudioClip>& Clip() const { return voice_.Clip(); }
    void SetClip(std::shared_ptr<AudioClip> clip) { voice_.SetClip(std::move(clip)); }

    void Play() { voice_.Play(); }
    void PlayDelayed(double delaySeconds) { voice_.PlayDelayed(delaySeconds); }
    void PlayScheduled(double dspTime) { voice_.PlayScheduled(dspTime); }
    void Pause() { voice_.Pause(); }
    void UnPause() { voice_.UnPause(); }
    void Stop() { voice_.Stop(); }
    bool IsPlaying() const { return voice_.IsPlaying(); }
    bool IsPaused() const { return voice_.IsPaused(); }

    int64_t TimeSamples() const { return voice_.TimeSamples(); }
    void SetTimeSamples(int64_t position) { voice_.SetTimeSamples(position); }
    double Time() const { return voice_.Time(); }
    void SetTime(double seconds) { voice_.SetTime(seconds); }
    float Pitch() const { return voice_.Pitch(); }
    void SetPitch(float pitch) { voice_.SetPitch(pitch); }
    float Volume() const { return voice_.Volume(); }
    void SetVolume(float volume) { voice_.SetVolume(volume); }
    bool Mute() const { return voice_.Mute(); }
    void SetMute(bool mute) { voice_.SetMute(mute); }
    bool Loop() const { return voice_.Loop(); }
    void SetLoop(bool loop) { voice_.SetLoop(loop); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    AudioVoice voice_;
};

}  // namespace engine
