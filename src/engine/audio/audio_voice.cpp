#include "engine/audio/audio_voice.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"

namespace engine {

namespace {
// OpenAL refuses a pitch of 0; the smallest one it takes is as good as still.
constexpr float kMinimumMixerPitch = 1e-4f;
}  // namespace

AudioVoice::AudioVoice() : AudioVoice(AudioDevice::Current()) {}

AudioVoice::AudioVoice(AudioDevice* device) : device_(device) {
    if (device_) device_->Register(this);
}

AudioVoice::AudioVoice(const AudioVoice& other)
    : device_(other.device_),
      clip_(other.clip_),
      pitch_(other.pitch_),
      volume_(other.volume_),
      mute_(other.mute_),
      loop_(other.loop_) {
    if (device_) device_->Register(this);
}

AudioVoice& AudioVoice::operator=(const AudioVoice& other) {
    if (this == &other) return *this;
    Stop();
    if (device_ != other.device_) {
        if (device_) device_->Unregister(this);
        device_ = other.device_;
        if (device_) device_->Register(this);
    }
    clip_ = other.clip_;
    pitch_ = other.pitch_;
    volume_ = other.volume_;
    mute_ = other.mute_;
    loop_ = other.loop_;
    return *this;
}

AudioVoice::~AudioVoice() {
    ReleaseSource();
    if (device_) device_->Unregister(this);
}

void AudioVoice::Detach() {
    // The position moves into the software counter; the device deletes its sources itself as it closes.
    if (source_ && (state_ == State::Playing || state_ == State::Paused))
        position_ = static_cast<double>(TimeSamples());
    source_ = 0;
    device_ = nullptr;
}

void AudioVoice::SetClip(std::shared_ptr<AudioClip> clip) {
    Stop();
    clip_ = std::move(clip);
}

void AudioVoice::Play() {
    if (!clip_) return;
    Sync();
    double start = position_;
    if (state_ == State::Playing || state_ == State::Scheduled)
        start = 0;
    else if (state_ == State::Paused)
        start = static_cast<double>(TimeSamples());
    Begin(start);
}

void AudioVoice::PlayDelayed(double delaySeconds) {
    PlayScheduled((device_ ? device_->DspTime() : 0) + std::max(delaySeconds, 0.0));
}

void AudioVoice::PlayScheduled(double dspTime) {
    if (!clip_) return;
    if (!device_ || dspTime <= device_->DspTime()) {
        Play();
        return;
    }
    Sync();
    const bool restart = state_ == State::Playing || state_ == State::Scheduled;
    const double start =
        restart ? 0 : (state_ == State::Paused ? static_cast<double>(TimeSamples()) : position_);
    ReleaseSource();
    position_ = start;
    scheduledAt_ = dspTime;
    state_ = State::Scheduled;
}

void AudioVoice::Pause() {
    Sync();
    if (state_ == State::Playing) {
        if (source_) {
            ALint offset = 0;
            alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
            position_ = offset;
            alSourcePause(source_);
        }
        state_ = State::Paused;
    } else if (state_ == State::Scheduled) {
        state_ = State::Paused;
    }
}

void AudioVoice::UnPause() {
    Sync();
    if (state_ != State::Paused) return;
    if (source_) {
        alSourcePlay(source_);
        state_ = State::Playing;
    } else {
        Begin(position_);
    }
}

void AudioVoice::Stop() {
    ReleaseSource();
    state_ = State::Stopped;
    position_ = 0;
}

bool AudioVoice::IsPlaying() const {
    Sync();
    return state_ == State::Playing || state_ == State::Scheduled;
}

bool AudioVoice::IsPaused() const {
    return state_ == State::Paused;
}

bool AudioVoice::IsScheduled() const {
    return state_ == State::Scheduled;
}

int64_t AudioVoice::TimeSamples() const {
    Sync();
    if (source_ && (state_ == State::Playing || state_ == State::Paused)) {
        ALint offset = 0;
        alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
        return offset;
    }
    return static_cast<int64_t>(std::floor(position_));
}

void AudioVoice::SetTimeSamples(int64_t position) {
    if (!clip_) return;
    position = std::clamp<int64_t>(position, 0, std::max<int64_t>(clip_->samples - 1, 0));
    position_ = static_cast<double>(position);
    if (source_ && (state_ == State::Playing || state_ == State::Paused))
        alSourcei(source_, AL_SAMPLE_OFFSET, static_cast<ALint>(position));
}

double AudioVoice::Time() const {
    if (!clip_) return 0;
    return static_cast<double>(TimeSamples()) / clip_->frequency;
}

void AudioVoice::SetTime(double seconds) {
    if (!clip_) return;
    SetTimeSamples(std::llround(seconds * clip_->frequency));
}

void AudioVoice::SetPitch(float pitch) {
    pitch_ = std::max(pitch, 0.f);
    ApplyPitch();
}

void AudioVoice::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    ApplyGain();
}

void AudioVoice::SetMute(bool mute) {
    mute_ = mute;
    ApplyGain();
}

void AudioVoice::SetLoop(bool loop) {
    loop_ = loop;
    if (source_) alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
}

void AudioVoice::ApplyGain() const {
    if (source_) alSourcef(source_, AL_GAIN, mute_ ? 0.f : volume_);
}

void AudioVoice::ApplyPitch() const {
    if (source_) alSourcef(source_, AL_PITCH, std::max(pitch_, kMinimumMixerPitch));
}

void AudioVoice::Begin(double startFrame) {
    const auto samples = static_cast<double>(clip_->samples);
    if (startFrame >= samples) {
        if (!loop_) {
            Finish();
            return;
        }
        startFrame = std::fmod(startFrame, samples);
    }
    state_ = State::Playing;
    position_ = startFrame;
    if (!device_ || !device_->Mixes()) return;
    if (!source_) source_ = device_->AcquireSource(*clip_);
    if (!source_) return;
    const unsigned buffer = device_->BufferFor(clip_);
    if (!buffer) {
        ReleaseSource();
        return;
    }
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
    ApplyGain();
    ApplyPitch();
    // Set on a stopped source, the offset is where the next play begins.
    alSourcei(source_, AL_SAMPLE_OFFSET, static_cast<ALint>(std::floor(startFrame)));
    alSourcePlay(source_);
}

void AudioVoice::StartScheduled(double lateSeconds) {
    Begin(position_ + lateSeconds * pitch_ * clip_->frequency);
}

void AudioVoice::AdvanceSoftware(double seconds) {
    position_ += seconds * pitch_ * clip_->frequency;
    const auto samples = static_cast<double>(clip_->samples);
    if (position_ < samples) return;
    if (loop_)
        position_ = std::fmod(position_, samples);
    else
        Finish();
}

void AudioVoice::Finish() const {
    ReleaseSource();
    state_ = State::Stopped;
    position_ = 0;
}

void AudioVoice::ReleaseSource() const {
    if (!source_) return;
    if (device_) device_->ReleaseSource(source_);
    source_ = 0;
}

void AudioVoice::Sync() const {
    if (!source_ || state_ != State::Playing) return;
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED) Finish();
}

}  // namespace engine
