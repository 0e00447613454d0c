/*
 * Runs the beat loop of the calibration and moves the tick that the player compares with it. The
 * menu starts the loop through a delayed script and uses a request counter to cancel a start that
 * is still waiting. The preview box does not call the menu: each frame it reads the song clock and
 * turns it into a height and, on a new beat, a burst.
 */
#include "frontend/hub/settings/mobile_sync_menu_manager.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "frontend/hub/flow/hub_feedback.h"
#include "frontend/hub/overlay/audio_source_members.h"
#include "gameplay/clock/rhythm_manager.h"
#include "toolkit/base/components_helper.h"
#include "toolkit/script/kscript_ehanced.h"

namespace QUOR::Menus::ChallengeMode {

namespace {
const bool kMembers = KestradToolbox::RegisterMembers<MobileSyncMenuManager>() &&
                      KestradToolbox::RegisterMembers<MobileSyncPreviewBoxManager>();
}  // namespace

// ---------------------------------------------------------------------------------- MobileSyncMenuManager

void MobileSyncMenuManager::DeclareMembers(KestradToolbox::Members<MobileSyncMenuManager>& m) {
    m.Field("syncLoopSource", &MobileSyncMenuManager::syncLoopSource)
        .Child("Sync Loop")
        .Property("Show", &MobileSyncMenuManager::Show, &MobileSyncMenuManager::SetShow)
        .Method("StartSyncLoop", &MobileSyncMenuManager::StartSyncLoop)
        .Method("StopSyncLoop", &MobileSyncMenuManager::StopSyncLoop);
}

void MobileSyncMenuManager::Awake() {
    Wire(*this);
}

bool MobileSyncMenuManager::Show() const {
    return GetObject().ActiveSelf();
}

void MobileSyncMenuManager::SetShow(bool shown) {
    GetObject().SetActive(shown);
}

void MobileSyncMenuManager::StartSyncLoop() {
    // The delayed step keeps this number. If the start is request 1 and a stop follows after 0.4
    // s, the counter stands at 2, so the step that runs at 1 s still holds 1 and returns without
    // playing.
    const int request = ++loopRequest_;
    // The delayed step tests this reference before reading the counter, since the menu may be gone
    // by then.
    engine::Ref<MobileSyncMenuManager> self(*this);
    KestradToolbox::KVoid::New()
        .StartScriptAtElapsedTime()
        .NextMethod([] { HubFeedback::FadeMusic(0, MusicFadeSeconds); })
        .Wait(LoopStartDelay)
        .NextMethod([self, request] {
            // A stop in between (leaving within the first second) cancels this start.
            if (!self || self->loopRequest_ != request || !self->syncLoopSource) return;
            self->syncLoopSource->Play();
        });
}

void MobileSyncMenuManager::StopSyncLoop() {
    ++loopRequest_;
    if (syncLoopSource) syncLoopSource->Stop();
    HubFeedback::FadeMusic(1, MusicFadeSeconds);
}

// ---------------------------------------------------------------------------- MobileSyncPreviewBoxManager

void MobileSyncPreviewBoxManager::DeclareMembers(KestradToolbox::Members<MobileSyncPreviewBoxManager>& m) {
    m.Field("tickTransform", &MobileSyncPreviewBoxManager::tickTransform)
        .Child("Tick")
        .Field("tickBurst", &MobileSyncPreviewBoxManager::tickBurst)
        .Child("TickBurst")
        .Field("currentBeat", &MobileSyncPreviewBoxManager::currentBeat);
}

void MobileSyncPreviewBoxManager::Awake() {
    Wire(*this);
}

void MobileSyncPreviewBoxManager::Update() {
    const RhythmManager* clock = RhythmManager::Instance();
    if (!clock) return;
    const bool playing = clock->IsPlaying();
    if (tickTransform)
        tickTransform->anchoredPosition = {
            // A quarter of the way into a beat the height is 100 - 100 * 0.25 = 75.
            0, playing ? TickHeight - TickHeight * clock->ProgressInCurrentBeat() : TickHeight};
    const int beat = static_cast<int>(clock->CurrentBeat());  // truncated towards zero
    // Any difference counts, so a fall back to 0 when the clock restarts is noticed too, and a
    // jump from 3 to 5 between two frames gives one burst. Truncation turns both -0.4 and 0.7 into
    // 0, so passing zero changes nothing.
    if (beat != currentBeat) {
        currentBeat = beat;
        if (tickBurst) tickBurst->SetTrigger("Burst");
    }
}

}  // namespace QUOR::Menus::ChallengeMode
