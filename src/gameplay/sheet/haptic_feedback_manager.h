#pragma once
// Rumbles the controller on each judgement, as the vibration preference asks: the right motor fades out
// over 0.5 s after a miss, the left one over 0.2 s after a hit. Death, a pause and switching it off stop
// every motor at once; an unpause does not start them again.

#include "data/stats/tick_validation.h"
#include "engine/core/component.h"
#include "gameplay/sheet/level_state.h"
#include "gameplay/sheet/musicsheet_manager.h"
#include "toolkit/base/members.h"

namespace KestradToolbox {
class Tempo;
}

class HapticFeedbackManager : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<HapticFeedbackManager>& m) {
        m.Field("leftRumble", &HapticFeedbackManager::leftRumble)
            .Field("rightRumble", &HapticFeedbackManager::rightRumble);
    }

    float leftRumble = 0;  // 0..1, faded by Tempo
    float rightRumble = 0;

    void OnTickValidated(TickValidation judgement);
    // Every motor of every controller to 0 and the fades dropped.
    void CancelRumble();

protected:
    void Start() override;
    // To the motors of the controller that last played.
    void Update() override;
    void OnDisable() override { CancelRumble(); }
    void OnDestroy() override { CancelRumble(); }

private:
    Signal<const QUORLibrary::Tick&, TickValidation>::Subscription validated_;
    Signal<bool>::Subscription paused_;
    Signal<>::Subscription died_;
    engine::Ref<KestradToolbox::Tempo> tempo_;  // the service running the fades
};
