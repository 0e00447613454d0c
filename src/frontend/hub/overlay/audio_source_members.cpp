/*
 * Lets an audio source's volume, pitch and mute be read and written by name, pairing a getter and
 * a setter for each.
 */
#include "frontend/hub/overlay/audio_source_members.h"

namespace KestradToolbox {

void ExternalMembers<engine::AudioSource>::Declare(Members<engine::AudioSource>& m) {
    using T = engine::AudioSource;
    // Tweens pass these names as strings, so renaming one means changing its callers too.
    m.Name("engine::AudioSource")
        .Property(
            "volume", [](T& source) { return source.Volume(); },
            [](T& source, float volume) { source.SetVolume(volume); })
        .Property(
            "pitch", [](T& source) { return source.Pitch(); },
            [](T& source, float pitch) { source.SetPitch(pitch); })
        .Property(
            "mute", [](T& source) { return source.Mute(); },
            [](T& source, bool mute) { source.SetMute(mute); });
}

}  // namespace KestradToolbox
