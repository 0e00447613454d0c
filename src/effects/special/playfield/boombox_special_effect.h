#pragma once
// Shakes the playfield and the fight world to the beat: strongest on each beat, fading linearly to nothing
// just before the next.

#include <string_view>

#include "effects/special/special_effect_base.h"
#include "engine/core/ref.h"

namespace KestradToolbox {
class GameObjectShaker2D;
}

class BoomboxSpecialEffect : public SpecialEffectBase {
public:
    BoomboxSpecialEffect(float strength, bool onTicks, bool onBackground)
        : Strength(strength), OnTicks(onTicks), OnBackground(onBackground) {}

    float Strength;     // world units: the largest offset, on x and y
    bool OnTicks;       // shakes the playfield by Strength
    bool OnBackground;  // shakes the background camera by a quarter of Strength

    std::string_view Name() const override { return "BoomboxSpecialEffect"; }
    // Needs a shaker on an object whose name holds "Main Camera" (std::runtime_error without one).
    void StartEffect() override;
    void UpdateEffect() override;
    void StopEffect() override;
    // Holds both shakers still while the game is paused or the player is dead.
    void PauseEffect() override;
    void UnpauseEffect() override;

    // The object-name fragment of the background camera's shaker.
    static constexpr const char* BackgroundCameraName = "Main Camera";

private:
    engine::Ref<KestradToolbox::GameObjectShaker2D> musicsheetCanvasShaker;
    engine::Ref<KestradToolbox::GameObjectShaker2D> cameraShaker;
};
