#pragma once
// The calibration menu of the settings screen: a short beat loop plays on "Sync Loop" while a tick falls
// towards a line once per beat (MobileSyncPreviewBoxManager), and the offset box moves the audio offset.
//
// Entering fades the hub music out over 1 s and starts the loop 1 s later; leaving stops the loop at once
// (also a start still pending) and fades the music back in over 1 s. The hub's song clock follows the loop:
// the scene gives the loop's object a RhythmManager with the loop's bpm.
//
// Children: "Sync Loop" (the audio source of the loop).

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace engine {
class Animator;
class AudioSource;
class RectTransform;
}  // namespace engine

namespace QUOR::Menus::ChallengeMode {

class MobileSyncMenuManager : public engine::Component {
public:
    static constexpr float MusicFadeSeconds = 1;
    static constexpr float LoopStartDelay = 1;  // seconds after the music starts fading out

    static void DeclareMembers(KestradToolbox::Members<MobileSyncMenuManager>& m);

    engine::Ref<engine::AudioSource> syncLoopSource;  // "Sync Loop"

    // Its own object active.
    bool Show() const;
    void SetShow(bool shown);
    void StartSyncLoop();
    void StopSyncLoop();

protected:
    void Awake() override;

private:
    // Counts the starts and stops: a pending loop start that sees another count was cancelled.
    int loopRequest_ = 0;
};

// The falling tick of the calibration: from height 100 down to 0 during each beat of the song clock (at rest
// at 100 while the clock is stopped), and one burst each time a new whole beat begins.
// Children: "Tick" (the tick), "TickBurst" (an animator with the trigger "Burst").
class MobileSyncPreviewBoxManager : public engine::Component {
public:
    static constexpr float TickHeight = 100;  // canvas units above the line

    static void DeclareMembers(KestradToolbox::Members<MobileSyncPreviewBoxManager>& m);

    engine::Ref<engine::RectTransform> tickTransform;  // "Tick"
    engine::Ref<engine::Animator> tickBurst;           // "TickBurst"
    int currentBeat = 0;                               // the whole beat last flashed

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace QUOR::Menus::ChallengeMode
