#pragma once
// Wall: the stretch of castle wall that the hen king brings down in the second story level. Triggered, it
// topples to the right over 1.5 s, slides 0.4 unit on, shakes the camera (the first shaker whose object name
// holds "Camera") and blinks out, switched off for good 3.2 s after the trigger.

#include "engine/core/component.h"
#include "toolkit/base/members.h"

namespace QUOR::Levels::RpgIsoFight {

class Wall : public engine::Component {
public:
    static constexpr float TopplingTime = 1.5f;  // seconds to lie flat
    static constexpr float Slide = 0.4f;         // world units along x
    static constexpr float SlideStart = 1.35f;   // seconds after the trigger
    static constexpr float SlideTime = 0.8f;
    static constexpr float ShakeStart = 1.5f;  // seconds after the trigger
    static constexpr float ShakeTime = 0.5f;
    static constexpr float Shake = 0.1f;  // world units
    // Seconds after the trigger at which the wall goes off and on again; off at the last one for good.
    static constexpr float Blinks[] = {2.2f, 2.4f, 2.7f, 2.9f, 3.2f};

    static void DeclareMembers(KestradToolbox::Members<Wall>& m);

    // The scene's wall, found by type on first use (inactive ones included) and cached; nullptr when the
    // scene has none.
    static Wall* Instance();

    void Trigger();
    // The wall's object on or off (called by name).
    void Enable();
    void Disable();
};

}  // namespace QUOR::Levels::RpgIsoFight
