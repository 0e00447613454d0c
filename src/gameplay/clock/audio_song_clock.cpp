/*
 * Feeds the song clock from an audio source once a frame and turns its time into beats and clip
 * fractions. Awake collects the sources, Update chooses the one in use and steps the clock, and
 * the getters only read what that step left behind. The seeking methods move the source and the
 * clock together, and do nothing without a source.
 */
#include "gameplay/clock/audio_song_clock.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"

void AudioSongClock::Awake() {
    // The list is made once, so a source added to the object later is not followed. Only the first
    // source is unmuted.
    audioSources_.clear();
    for (engine::AudioSource* source : GetObject().GetComponents<engine::AudioSource>())
        audioSources_.emplace_back(source);
    audioSource_ = audioSources_.empty() ? nullptr : audioSources_.front().Get();
    if (auto* source = audioSource_.Get()) source->SetMute(false);
}

void AudioSongClock::Update() {
    engine::AudioSource* chosen = nullptr;
    for (const auto& ref : audioSources_) {
        engine::AudioSource* source = ref.Get();
        if (!source) continue;
        // The first live source is the fallback while none has a clip; the first one with a clip
        // replaces it and ends the search.
        if (!chosen) chosen = source;
        if (source->Clip()) {
            chosen = source;
            break;
        }
    }
    audioSource_ = chosen;
    // Without a clip there is no sample rate to turn samples into seconds, so the clock is not
    // stepped and keeps its time.
    if (!chosen || !chosen->Clip()) return;

    const AudioReading reading{.playing = chosen->IsPlaying(),
                               .timeSamples = chosen->TimeSamples(),
                               .frequency = chosen->Clip()->frequency};
    const float frameTime = engine::Engine::Current().time.deltaTime;
    // A frame of 0.016 s at pitch 1.5 advances the clock by 0.024 s with FrameTimesPitch and by
    // 0.016 s with FrameTime.
    const double advance = reckoning_ == DeadReckoning::FrameTimesPitch
                               ? static_cast<double>(frameTime) * chosen->Pitch()
                               : static_cast<double>(frameTime);
    clock_.Step(reading, advance);
}

std::shared_ptr<engine::AudioClip> AudioSongClock::Clip() const {
    const auto* source = audioSource_.Get();
    return source ? source->Clip() : nullptr;
}

void AudioSongClock::SetClip(std::shared_ptr<engine::AudioClip> clip) {
    if (auto* source = audioSource_.Get()) source->SetClip(std::move(clip));
}

const engine::AudioClip* AudioSongClock::CurrentClip() const {
    const auto* source = audioSource_.Get();
    return source ? source->Clip().get() : nullptr;
}

float AudioSongClock::CurrentTime() const {
    return static_cast<float>(clock_.Time());
}

float AudioSongClock::CurrentBeat() const {
    const engine::AudioClip* clip = CurrentClip();
    // The length matters only after a loop. At 120 bpm a clip of 60.2 s is 120.4 beats, counted as
    // 120, so 1 s into the second pass with offset 0 reads beat 122.
    return static_cast<float>(clock_.Beat(offset, bpm, clip ? std::optional(clip->length) : std::nullopt));
}

void AudioSongClock::SetCurrentBeat(float beat) {
    auto* source = audioSource_.Get();
    if (!source || !source->Clip()) return;
    const double length = source->Clip()->length;
    // At 120 bpm with offset 0.5, beat 8 lies at 0.5 + 8 * 60 / 120 = 4.5 s. The inner max keeps
    // the upper bound from falling below 0 for a clip under a millisecond, which std::clamp does
    // not allow.
    const double t = std::clamp(SongClock::TimeOfBeat(beat, offset, bpm), 0.0, std::max(length - 0.001, 0.0));
    source->SetTime(t);
    // If only the source moved back by more than 3 s, the next Step would count the seek as a
    // loop.
    clock_.SetTime(t);
}

float AudioSongClock::ProgressInCurrentBeat() const {
    const float beat = CurrentBeat();
    // Before beat 0 the fraction still rises: beat -0.25 gives -0.25 - (-1) = 0.75.
    const float progress = beat - std::floor(beat);
    // A beat a hair below a whole number would round up to 1.
    return std::min(progress, std::nextafter(1.f, 0.f));
}

float AudioSongClock::TotalProgress() const {
    const engine::AudioClip* clip = CurrentClip();
    if (!clip || clip->length <= 0) return 0.f;
    return static_cast<float>(clock_.Time() / clip->length);
}

bool AudioSongClock::IsPlaying() const {
    const auto* source = audioSource_.Get();
    return source && source->IsPlaying();
}

void AudioSongClock::Play() {
    if (auto* source = audioSource_.Get()) source->Play();
}

void AudioSongClock::Pause() {
    if (auto* source = audioSource_.Get()) source->Pause();
}

void AudioSongClock::Stop() {
    auto* source = audioSource_.Get();
    if (!source) return;
    source->Stop();
    SetTime(0);
}

double AudioSongClock::SourceTime() const {
    const auto* source = audioSource_.Get();
    return source ? source->Time() : 0.0;
}

void AudioSongClock::SetTime(float seconds) {
    auto* source = audioSource_.Get();
    if (!source) return;
    const auto clip = source->Clip();
    const double length = clip ? clip->length : 0.0;
    if (seconds < 0) {
        source->SetTime(0);
        clock_.SetTime(SourceTime());
    } else if (seconds > length - 0.01) {
        // In a 200 s clip a seek to 199.995 lands on 199.99, and the clock takes the position the
        // source reports back.
        source->SetTime(length - 0.01);
        clock_.SetTime(SourceTime());
    } else {
        // The source lands on whole hundredths (halves to even); the clock keeps the exact value.
        source->SetTime(std::nearbyint(static_cast<double>(seconds) * 100.0) / 100.0);
        clock_.SetTime(seconds);
    }
}

void AudioSongClock::SetTimeInPercent(float ratio) {
    auto* source = audioSource_.Get();
    if (!source) return;
    const auto clip = source->Clip();
    const double length = clip ? clip->length : 0.0;
    source->SetTime(ratio >= 1 ? length - 0.01 : length * std::clamp(static_cast<double>(ratio), 0.0, 1.0));
    clock_.SetTime(SourceTime());
}
