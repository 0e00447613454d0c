#pragma once
// The view of a trigger tick: one sprite rising from below to its trigger's target, mirrored for the right
// trigger.

#include "engine/core/ref.h"
#include "gameplay/sheet/tick_behaviour.h"

namespace engine {
class SpriteRenderer;
}

class TickTriggerBehaviour : public TickBehaviour {
public:
    static void DeclareMembers(KestradToolbox::Members<TickTriggerBehaviour>& m);

    engine::Ref<engine::SpriteRenderer> spriteRenderer;  // its own

    void SetOpacity(float opacity) override;

protected:
    void Awake() override;
    void Update() override;
};
