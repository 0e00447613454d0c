#include "gameplay/clock/rhythm_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "toolkit/base/song_time.h"

namespace {

// The toolkit follows the song through its time source: the scene's clock, when there is one.
const bool kSongTimeSource = [] {
    KestradToolbox::SongTime::SetSource([]() -> std::optional<float> {
        if (RhythmManager* clock = RhythmManager::Instance()) return clock->CurrentTime();
        return std::nullopt;
    });
    return true;
}();

const bool kMembers = KestradToolbox::RegisterMembers<RhythmManager>();

}  // namespace

void RhythmManager::DeclareMembers(KestradToolbox::Members<RhythmManager>& m) {
    m.Field("offset", &RhythmManager::offset)
        .Field("bpm", &RhythmManager::bpm)
        .Property("Pitch", &RhythmManager::Pitch, &RhythmManager::SetPitch)
        .Property("BeatLength", &RhythmManager::BeatLength)
        .Property("CurrentTime", &RhythmManager::CurrentTime)
        .Property("CurrentBeat", &RhythmManager::CurrentBeat, &RhythmManager::SetCurrentBeat)
        .Property("ProgressInCurrentBeat", &RhythmManager::ProgressInCurrentBeat)
        .Property("TotalProgress", &RhythmManager::TotalProgress)
        .Property("IsPlaying", &RhythmManager::IsPlaying)
        .Method("Play", &RhythmManager::Play)
        .Method("Pause", &RhythmManager::Pause)
        .Method("Stop", &RhythmManager::Stop)
        .Method("SetTime", &RhythmManager::SetTime)
        .Method("SetTimeInPercent", &RhythmManager::SetTimeInPercent);
}

RhythmManager* RhythmManager::Instance() {
    static engine::Ref<RhythmManager> instance;
    if (RhythmManager* cached = instance.Get(); cached && !cached->GetObject().IsDestroying()) return cached;
    if (!engine::Engine::Exists()) return nullptr;
    RhythmManager* found = engine::Engine::Current().FindObjectOfType<RhythmManager>();
    instance = found;
    return found;
}

void RhythmManager::Awake() {
    audioSources_.clear();
    for (engine::AudioSource* source : GetObject().GetComponents<engine::AudioSource>())
        audioSources_.emplace_back(source);
    audioSource_ = audioSources_.empty() ? nullptr : audioSources_.front().Get();
    if (auto* source = audioSource_.Get()) source->SetMute(false);
}

void RhythmManager::Update() {
    engine::AudioSource* chosen = nullptr;
    for (const auto& ref : audioSources_) {
        engine::AudioSource* source = ref.Get();
        if (!source) continue;
        if (!chosen) chosen = source;
        if (source->Clip()) {
            chosen = source;
            break;
        }
    }
    audioSource_ = chosen;
    if (!chosen || !chosen->Clip()) return;

    const AudioReading reading{.playing = chosen->IsPlaying(),
                               .timeSamples = chosen->TimeSamples(),
                               .frequency = chosen->Clip()->frequency};
    const float frameTime = engine::Engine::Current().time.deltaTime;
    clock_.Step(reading, static_cast<double>(frameTime) * chosen->Pitch());
}

float RhythmManager::Pitch() const {
    const auto* source = audioSource_.Get();
    return source ? source->Pitch() : 1.f;
}

void RhythmManager::SetPitch(float pitch) {
    if (auto* source = audioSource_.Get()) source->SetPitch(pitch);
}

std::shared_ptr<engine::AudioClip> RhythmManager::Clip() const {
    const auto* source = audioSource_.Get();
    return source ? source->Clip() : nullptr;
}

void RhythmManager::SetClip(std::shared_ptr<engine::AudioClip> clip) {
    if (auto* source = audioSource_.Get()) source->SetClip(std::move(clip));
}

const engine::AudioClip* RhythmManager::CurrentClip() const {
    const auto* source = audioSource_.Get();
    return source ? source->Clip().get() : nullptr;
}

float RhythmManager::CurrentTime() const {
    return static_cast<float>(clock_.Time());
}

float RhythmManager::CurrentBeat() const {
    const engine::AudioClip* clip = CurrentClip();
    return static_cast<float>(clock_.Beat(offset, bpm, clip ? std::optional(clip->length) : std::nullopt));
}

void RhythmManager::SetCurrentBeat(float beat) {
    auto* source = audioSource_.Get();
    if (!source || !source->Clip()) return;
    const double length = source->Clip()->length;
    const double t = std::clamp(SongClock::TimeOfBeat(beat, offset, bpm), 0.0, std::max(length - 0.001, 0.0));
    source->SetTime(t);
    clock_.SetTime(t);
}

float RhythmManager::ProgressInCurrentBeat() const {
    const float beat = CurrentBeat();
    const float progress = beat - std::floor(beat);
    // A beat a hair below a whole number would round up to 1.
    return std::min(progress, std::nextafter(1.f, 0.f));
}

float RhythmManager::TotalProgress() const {
    const engine::AudioClip* clip = CurrentClip();
    if (!clip || clip->length <= 0) return 0.f;
    return static_cast<float>(clock_.Time() / clip->length);
}

bool RhythmManager::IsPlaying() const {
    const auto* source = audioSource_.Get();
    return source && source->IsPlaying();
}

void RhythmManager::Play() {
    if (auto* source = audioSource_.Get()) source->Play();
}

void RhythmManager::Pause() {
    if (auto* source = audioSource_.Get()) source->Pause();
}

void RhythmManager::Stop() {
    auto* source = audioSource_.Get();
    if (!source) return;
    source->Stop();
    SetTime(0);
}

double RhythmManager::SourceTime() const {
    const auto* source = audioSource_.Get();
    return source ? source->Time() : 0.0;
}

void RhythmManager::SetTime(float seconds) {
    auto* source = audioSource_.Get();
    if (!source) return;
    const auto clip = source->Clip();
    const double length = clip ? clip->length : 0.0;
    if (seconds < 0) {
        source->SetTime(0);
        clock_.SetTime(SourceTime());
    } else if (seconds > length - 0.01) {
        source->SetTime(length - 0.01);
        clock_.SetTime(SourceTime());
    } else {
        // The source lands on whole hundredths (halves to even); the clock keeps the exact value.
        source->SetTime(std::nearbyint(static_cast<double>(seconds) * 100.0) / 100.0);
        clock_.SetTime(seconds);
    }
}

void RhythmManager::SetTimeInPercent(float ratio) {
    auto* source = audioSource_.Get();
    if (!source) return;
    const auto clip = source->Clip();
    const double length = clip ? clip->length : 0.0;
    source->SetTime(ratio >= 1 ? length - 0.01 : length * std::clamp(static_cast<double>(ratio), 0.0, 1.0));
    clock_.SetTime(SourceTime());
}
