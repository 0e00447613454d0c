/*
 * Tells an outside write to the animated time from normal playback by comparing it with the last
 * synchronised value.
 */
#include "toolkit/base/audio_time.h"

#include "engine/audio/audio_source.h"

void AudioTime::DeclareMembers(KestradToolbox::Members<AudioTime>& m) {
    m.Field("actualTime", &AudioTime::actualTime).Field("lastSetTime", &AudioTime::lastSetTime);
}

void AudioTime::Update() {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) return;
    if (actualTime != lastSetTime) {
        source->SetTime(actualTime);
        lastSetTime = actualTime;
    }
    // Setting both together keeps playback's own progress from counting as a seek.
    if (source->IsPlaying()) actualTime = lastSetTime = static_cast<float>(source->Time());
}
