/*
 * Connects animation events to the sound mixer by registering the handler during static
 * initialisation, before any animation can raise the event.
 */
#include "gameplay/props/named_sound_trigger.h"

#include "engine/animation/animation_events.h"
#include "engine/audio/sound_mixer.h"
#include "toolkit/script/script_mixer.h"

namespace {
const bool kEvents = [] {
    engine::AnimationEvents::Register("TriggerSound", &NamedSoundTrigger::TriggerSound);
    return true;
}();
}  // namespace

NamedSoundTrigger::~NamedSoundTrigger() = default;

void NamedSoundTrigger::TriggerSound(const std::string& name) {
    // With no mixer available, the request is dropped without a sound.
    if (engine::SoundMixer* mixer = KestradToolbox::ScriptMixer::For("TriggerSound", name.c_str()))
        mixer->PlaySound(name, {.volume = 1});
}
