#pragma once
// Plays a short preview of a song over the hub's music. The music is the playlist of the controller
// "PlaylistControllerCinematicMain": a preview ducks it to silence (0.3 s) before its clip starts, and a
// stop brings it back (from 0.1 s to 0.6 s after the stop).
//
//     Idle --PlaySongPreview--> Waiting 0.3 s --> Playing --StopSongPreview--> Idle (music fades back in)
//
// A request for another song while Waiting or Playing restarts the wait with the new one; a request for the
// song already requested does nothing. A stop brings the music back in every state but Idle: also while a
// preview still waits (its start is dropped), after a clip has ended by itself, and when the clip is missing.
// A clip that ends by itself brings the music back as a stop would.
//
// The clips are the packaged resources "songs-preview/" + song id; a missing one plays nothing.

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "frontend/hub/overlay/audio_source_members.h"
#include "toolkit/base/members.h"

namespace QUOR::Menus::ChallengeMode {

class SongPreviewManager : public engine::Component {
public:
    static constexpr const char* PreviewResourcePrefix = "songs-preview/";
    static constexpr float DuckSeconds = 0.3f;       // the music fading out before a clip starts
    static constexpr float MusicBackDelay = 0.1f;    // after a stop, before the music fades back in
    static constexpr float MusicBackSeconds = 0.5f;  // the fade back in

    // Names reached through Tempo: "StartPreviewClip", "StartBackgroundMusic", "audioSource" (and so
    // "audioSource.volume").
    static void DeclareMembers(KestradToolbox::Members<SongPreviewManager>& m);

    // The scene's preview player, found on first use and cached; nullptr when the scene has none.
    static SongPreviewManager* Instance();

    engine::Ref<engine::AudioSource> audioSource;  // the one on the same object, taken when created

    // The song whose preview was requested last; none after a stop.
    const std::optional<std::string>& CurrentSongId() const { return currentSongId_; }
    void SetCurrentSongId(std::optional<std::string> songId) { currentSongId_ = std::move(songId); }

    void PlaySongPreview(const std::string& songId);
    void StopSongPreview();
    // Loads and plays the clip of CurrentSongId (called by name through Tempo).
    void StartPreviewClip();
    // Fades the hub music back to full volume over 0.5 s (called by name through Tempo).
    void StartBackgroundMusic();
    // Tweens the preview's volume linearly to 0 or 1, beside any other tween of it.
    void FadeOutVolume(float duration);
    void FadeInVolume(float duration);

protected:
    void Awake() override;
    void Update() override;

private:
    std::optional<std::string> currentSongId_;
    bool clipStarted_ = false;  // the clip of CurrentSongId has been started and not stopped
};

}  // namespace QUOR::Menus::ChallengeMode
