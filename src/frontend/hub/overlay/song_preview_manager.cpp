/*
 * Runs the song preview as a small state machine held in currentSongId_ and clipStarted_.
 * PlaySongPreview records the song, ducks the hub music and has Tempo call StartPreviewClip after
 * the wait; StopSongPreview clears both fields and schedules StartBackgroundMusic. Update watches
 * for a clip that has ended and goes through the same stop. Both delayed calls are cancelled
 * before being scheduled again.
 */
#include "frontend/hub/overlay/song_preview_manager.h"

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "frontend/hub/flow/hub_feedback.h"
#include "toolkit/base/scene_singleton.h"
#include "toolkit/tempo/tempo.h"

namespace QUOR::Menus::ChallengeMode {

namespace {

const bool kMembers = KestradToolbox::RegisterMembers<SongPreviewManager>();

}  // namespace

void SongPreviewManager::DeclareMembers(KestradToolbox::Members<SongPreviewManager>& m) {
    using T = SongPreviewManager;
    // Tempo finds these methods by their strings, so a renamed one must change here and in the
    // Method and CancelMethod calls together.
    m.Field("audioSource", &T::audioSource)
        .Self()
        .Method("StartPreviewClip", &T::StartPreviewClip)
        .Method("StartBackgroundMusic", &T::StartBackgroundMusic)
        .Method("StopSongPreview", &T::StopSongPreview);
}

SongPreviewManager* SongPreviewManager::Instance() {
    // Callers must be ready for nullptr, both without an engine and without a player in the scene.
    if (!engine::Engine::Exists()) return nullptr;
    return KestradToolbox::SceneSingleton<SongPreviewManager>::Find();
}

void SongPreviewManager::Awake() {
    audioSource = GetComponent<engine::AudioSource>();
}

void SongPreviewManager::PlaySongPreview(const std::string& songId) {
    if (currentSongId_ == songId) return;  // playing, or about to start
    if (audioSource) audioSource->Stop();
    clipStarted_ = false;
    // Stored before the delay because StartPreviewClip reads it when the delay runs out. With A
    // requested at 0 s and B at 0.2 s, only B starts, at 0.5 s.
    currentSongId_ = songId;
    HubFeedback::FadeMusic(0, DuckSeconds);
    auto& tempo = KestradToolbox::Tempo::Instance();
    tempo.CancelMethod(this, "StartPreviewClip");
    tempo.CancelMethod(this, "StartBackgroundMusic");  // a stop just before: the music stays down
    tempo.Method(this, "StartPreviewClip", DuckSeconds);
}

void SongPreviewManager::StartPreviewClip() {
    if (!currentSongId_ || !audioSource) return;
    const auto file = engine::Resources::Find(PreviewResourcePrefix + *currentSongId_);
    std::shared_ptr<engine::AudioClip> clip = file ? engine::AudioClip::FromFile(file->string()) : nullptr;
    // clipStarted_ stays false here, so Update does not bring the music back; it remains ducked
    // until StopSongPreview is called.
    if (!clip) return;  // no preview of that song: nothing plays
    audioSource->SetClip(std::move(clip));
    // Undoes the level a FadeOutVolume may have left on the source.
    audioSource->SetVolume(1);
    audioSource->Play();
    clipStarted_ = true;
}

void SongPreviewManager::StopSongPreview() {
    const bool playing = audioSource && audioSource->IsPlaying();
    // Idle: nothing ducked the music, nothing to undo.
    if (!playing && !currentSongId_) return;
    currentSongId_.reset();
    // Cleared so that Update does not see the silent source as a clip that has just ended and stop
    // again.
    clipStarted_ = false;
    auto& tempo = KestradToolbox::Tempo::Instance();
    tempo.CancelMethod(this, "StartPreviewClip");  // a preview still waiting never starts
    if (audioSource) {
        audioSource->Stop();
        audioSource->SetClip(nullptr);
    }
    tempo.CancelMethod(this, "StartBackgroundMusic");
    tempo.Method(this, "StartBackgroundMusic", MusicBackDelay);
}

void SongPreviewManager::StartBackgroundMusic() {
    HubFeedback::FadeMusic(1, MusicBackSeconds);
}

// Only the volume changes: the song stays current and the clip keeps running until it ends or is
// stopped.
void SongPreviewManager::FadeOutVolume(float duration) {
    if (audioSource) KestradToolbox::Tempo::Instance().Value(audioSource, "volume", 0.f, duration);
}

void SongPreviewManager::FadeInVolume(float duration) {
    if (audioSource) KestradToolbox::Tempo::Instance().Value(audioSource, "volume", 1.f, duration);
}

// clipStarted_ tells an ended clip from one still waiting for its delay, since the source is
// silent in both cases; a paused clip is not an ended one either.
void SongPreviewManager::Update() {
    // A clip that ran out by itself: the hub music comes back, as after a stop.
    if (clipStarted_ && audioSource && !audioSource->IsPlaying() && !audioSource->IsPaused())
        StopSongPreview();
}

}  // namespace QUOR::Menus::ChallengeMode
