/*
 * Ties the voice to the component's life: enabling may start it, disabling or destroying stops it.
 */
#include "engine/audio/audio_source.h"

namespace engine {

void AudioSource::OnEnable() {
    if (playOnAwake) voice_.Play();
}

void AudioSource::OnDisable() {
    voice_.Stop();
}

void AudioSource::OnDestroy() {
    voice_.Stop();
}

}  // namespace engine
