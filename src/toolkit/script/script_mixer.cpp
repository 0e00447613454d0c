/*
 * Holds the one mixer pointer that script steps share.
 */
#include "toolkit/script/script_mixer.h"

#include "engine/core/log.h"

namespace KestradToolbox {

namespace {
// Not owned: whoever sets it must clear or replace it before the mixer dies.
engine::SoundMixer* gMixer = nullptr;
}

void ScriptMixer::Set(engine::SoundMixer* mixer) {
    gMixer = mixer;
}

engine::SoundMixer* ScriptMixer::Get() {
    return gMixer;
}

engine::SoundMixer* ScriptMixer::For(const char* step, const char* what) {
    if (!gMixer) engine::Log::Warning("Script step {} has no sound mixer to play \"{}\"", step, what);
    return gMixer;
}

}  // namespace KestradToolbox
