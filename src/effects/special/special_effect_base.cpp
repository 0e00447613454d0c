/*
 * Turns the song clock's beat into the numbers effects blend with, and finds the camera they draw
 * on. A missing clock yields 0 instead of an error.
 */
#include "effects/special/special_effect_base.h"

#include <cmath>
#include <stdexcept>

#include "engine/audio/audio_clip.h"
#include "engine/render/camera.h"
#include "gameplay/clock/rhythm_manager.h"
#include "gameplay/loader/loader.h"

void SpecialEffectBase::InitEffect() {
    // Set before the start, as the scheduler does, so a start that throws leaves it true.
    IsStarted = true;
    StartEffect();
}

void SpecialEffectBase::EndEffect() {
    StopEffect();
    IsStarted = false;
}

engine::Camera& SpecialEffectBase::EffectCamera() const {
    for (engine::Camera* camera : engine::Camera::All())
        if (camera->GetObject().name.find(Loader::LevelCameraName) != std::string::npos) return *camera;
    throw std::runtime_error(std::string("No enabled camera named \"") + Loader::LevelCameraName + "\"");
}

float SpecialEffectBase::Progress() const {
    const RhythmManager* clock = RhythmManager::Instance();
    if (!clock) return 0;
    const auto clip = clock->Clip();
    if (!clip) return 0;
    const float start = StartBeat.value_or(0.f);
    // The clip's length in beats, plus 4, truncated after the addition.
    const float end =
        EndBeat ? *EndBeat : std::trunc(static_cast<float>(clip->length) / (60.f / clock->bpm) + 4.f);
    // A 60 second clip at 120 bpm gives 60 / 0.5 + 4 = 124, so beat 31 with neither bound set
    // yields 0.25.
    return (clock->CurrentBeat() - start) / (end - start);
}

float SpecialEffectBase::Wave(float start, float target, float period) const {
    // With start 0, target 1 and period 4, one beat in gives 0.5 and two beats in give 1.
    return WaveValue(start, target, period, CurrentBeat() - StartBeat.value_or(0.f));
}

float SpecialEffectBase::CurrentBeat() {
    const RhythmManager* clock = RhythmManager::Instance();
    return clock ? clock->CurrentBeat() : 0.f;
}
