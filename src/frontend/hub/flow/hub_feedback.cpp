/*
 * Sends the hub's feedback to DataManager's haptics and the script mixer; sounds and fades are
 * dropped when no mixer is returned.
 */
#include "frontend/hub/flow/hub_feedback.h"

#include <string>

#include "data/state/data_manager.h"
#include "engine/audio/sound_mixer.h"
#include "toolkit/script/script_mixer.h"

namespace QUOR::Menus::ChallengeMode {

void HubFeedback::Press(std::string_view sound) {
    DataManager::Instance().HapticFeedback(true);
    if (!sound.empty()) Sound(sound);
}

void HubFeedback::Sound(std::string_view sound) {
    // The copy supplies the null-terminated name For needs, which a string_view does not
    // guarantee.
    if (auto* mixer = KestradToolbox::ScriptMixer::For("hub sound", std::string(sound).c_str()))
        mixer->PlaySound(sound);
}

void HubFeedback::FadeMusic(float volume, float seconds) {
    if (auto* mixer = KestradToolbox::ScriptMixer::For("hub music", MusicController))
        mixer->FadePlaylist(MusicController, volume, seconds);
}

}  // namespace QUOR::Menus::ChallengeMode
