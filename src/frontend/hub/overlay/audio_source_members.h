#pragma once
// The named members of the engine's audio source, for tweens: "volume", "pitch", "mute".
//
// Include this header wherever an audio source is reached by name, so that every use sees the same table.

#include "engine/audio/audio_source.h"
#include "toolkit/base/members.h"

namespace KestradToolbox {

template <>
struct ExternalMembers<engine::AudioSource> {
    static void Declare(Members<engine::AudioSource>& m);
};

}  // namespace KestradToolbox
