/*
 * Subscribes to the sheet's judgements at start and plays the clip on the object's audio source;
 * without a sheet manager at that moment nothing is subscribed.
 */
#include "gameplay/sheet/chime_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"

void ChimeManager::Start() {
    if (MusicsheetManager* sheet = MusicsheetManager::Instance())
        validated_ = sheet->TickValidated.Subscribe(
            [this](const QUORLibrary::Tick&, TickValidation judgement) { OnTickValidated(judgement); });
    engine::AudioSource* source = GetComponent<engine::AudioSource>();
    if (!source) source = &GetObject().AddComponent<engine::AudioSource>();
    source->SetClip(chime1);
    audioSource_ = source;
}

void ChimeManager::OnTickValidated(TickValidation judgement) {
    if (judgement == TickValidation::Miss) return;
    // Get() gives null when there is no source left, and the hit stays silent.
    if (engine::AudioSource* source = audioSource_.Get()) source->Play();
}
