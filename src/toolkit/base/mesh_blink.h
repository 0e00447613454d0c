#pragma once
// Blinks its object's mesh renderer: shown for visibleTime, hidden for invisibleTime, in turn.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace engine {
class MeshRenderer;
}

class MeshBlink : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<MeshBlink>& m);

    float InvisibleTime() const { return invisibleTime_; }
    void SetInvisibleTime(float seconds) { invisibleTime_ = seconds; }
    float VisibleTime() const { return visibleTime_; }
    void SetVisibleTime(float seconds) { visibleTime_ = seconds; }

    // Stops blinking and leaves the renderer shown.
    void Disable();

protected:
    void Start() override;
    // A long frame toggles as many times as the durations it spans. A state whose duration is not positive
    // lasts no time; when neither is positive the renderer stays as it is.
    void Update() override;

private:
    float invisibleTime_ = 1;  // seconds
    float visibleTime_ = 1;    // seconds
    float countTime_ = 0;      // seconds spent in the current state
    engine::Ref<engine::MeshRenderer> renderer_;
};
