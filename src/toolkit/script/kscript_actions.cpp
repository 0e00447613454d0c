/*
 * Performs the effects of the script actions: predicates, callbacks and sound mixer calls. Each
 * sound call first asks ScriptMixer::For for the mixer and does nothing when that returns null.
 * The ScriptSoundSteps functions act at once; the fluent steps wrap them in NextMethod, so they
 * run when the script reaches them.
 */
#include "engine/audio/sound_mixer.h"
#include "toolkit/script/kscript_ehanced.h"
#include "toolkit/script/script_mixer.h"

namespace KestradToolbox {

void KScript::BooleanAction::Update(float /*progressRatio*/) {
    if (predicate()) GoToEnd();
}

// AddActionEndOthers also calls End, so an action ended that way still runs its callback.
void KScript::NextMethodAction::End() {
    nextMethod();
}

void KScript::UpdateMethodAction::Update(float progressRatio) {
    progressMethod(progressRatio);
}

// AddActionEndOthers does not call Begin, so a sound step ended that way is not played.
void KScript::PlaySoundAction::Begin() {
    if (engine::SoundMixer* mixer = ScriptMixer::For("PlaySound", name.c_str())) mixer->PlaySound(name);
}

void ScriptSoundSteps::StartPlaylist(const char* controller, const std::string& playlist) {
    if (engine::SoundMixer* mixer = ScriptMixer::For("StartPlaylist", playlist.c_str()))
        mixer->StartPlaylist(controller, playlist);
}

void ScriptSoundSteps::NextPlaylistClip(const char* controller) {
    if (engine::SoundMixer* mixer = ScriptMixer::For("NextPlaylistClip", controller))
        mixer->NextPlaylistClip(controller);
}

void ScriptSoundSteps::PausePlaylist(const char* controller) {
    if (engine::SoundMixer* mixer = ScriptMixer::For("PausePlaylist", controller))
        mixer->PausePlaylist(controller);
}

void ScriptSoundSteps::ResumePlaylist(const char* controller) {
    if (engine::SoundMixer* mixer = ScriptMixer::For("ResumePlaylist", controller))
        mixer->ResumePlaylist(controller);
}

void ScriptSoundSteps::PlaySoundLoop(const std::string& sound) {
    engine::SoundPlayOptions options;
    options.chain = true;
    if (engine::SoundMixer* mixer = ScriptMixer::For("PlaySoundLoop", sound.c_str()))
        mixer->PlaySound(sound, options);
}

void ScriptSoundSteps::StopSoundLoop(const std::string& sound) {
    if (engine::SoundMixer* mixer = ScriptMixer::For("StopSoundLoop", sound.c_str())) mixer->StopSound(sound);
}

}  // namespace KestradToolbox
