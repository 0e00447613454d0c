#pragma once
// KingJump: the hen king's double jump of anger in the second story level. It is a picture of the king with
// his shadow, kept hidden; the king's Angry move puts it where the king stands, hides the king himself and
// plays the jump in his place for a second.
//
// Its descendants "King" and "Shadow" carry the two sprite renderers (bound when it is created, inactive
// ones included). Each landing shakes the camera (the first shaker whose object name holds "Main Camera").

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace engine {
class SpriteRenderer;
}

namespace QUOR::Levels::RpgIsoFight {

class KingJump : public engine::Component {
public:
    static constexpr float JumpHeight = 0.5f;    // world units above where it was put
    static constexpr float RiseTime = 0.25f;     // seconds up
    static constexpr float FallTime = 0.15f;     // seconds down
    static constexpr float SecondJump = 0.6f;    // seconds from the first jump to the second
    static constexpr float ShadowSquash = 0.8f;  // the shadow's scale at the top of a jump
    static constexpr float LandingShake = 0.1f;  // world units of camera shake at each landing
    static constexpr float ShakeTime = 0.2f;     // seconds of its fade

    static void DeclareMembers(KestradToolbox::Members<KingJump>& m);

    // The scene's king jump, found by type on first use (inactive ones included) and cached; nullptr when the
    // scene has none.
    static KingJump* Instance();

    // Both pictures on or off (also called by name).
    void Enable();
    void Disable();
    // The double jump, from where the object stands: up and down twice within a second.
    void Angry();

    engine::Ref<engine::SpriteRenderer> kingRenderer;
    engine::Ref<engine::SpriteRenderer> shadowRenderer;

protected:
    void Awake() override;
};

}  // namespace QUOR::Levels::RpgIsoFight
