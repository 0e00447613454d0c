#pragma once
// PlayableZadd: the main hero of an explorable story scene, walked left and right on a 2D physics floor
// with the hero action set's Move, made to jump with Jump, and given a hint (a cross-pad picture) that
// fades in once the player has left him standing for a while.
//
// The hero's object carries an animator and a Rigidbody2D, and colliders of which one is a trigger
// touching the floors: colliders tagged "Floor" ground him while the trigger stays in contact with them.
// Walking sets the horizontal speed directly (gravity and jumps only act on the vertical part). Animator
// parameters written: float "VSpeed" (vertical speed), float "Speed" (the absolute stick value), bool
// "Grounded", trigger "ThrowRock". Sounds: "Jump", and "Footstep" while walking on a floor.
//
// With CanPlay off (the cinematic pause menu, scene scripts) the controls do nothing: the hero stops at
// the next physics step, cannot jump, and the hint stays hidden.

#include <any>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/contact_listener.h"
#include "toolkit/base/members.h"

namespace engine {
class Animator;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

class PlayableZadd : public engine::Component, public engine::ContactListener {
public:
    static constexpr float DefaultSpeed = 8.0f;  // world units per second at full stick
    static constexpr float JumpForce = 14.0f;    // upward speed of a jump, world units per second
    static constexpr float DeadZone = 0.4f;      // stick values strictly inside +-DeadZone count as 0
    static constexpr float HintDelay = 3.0f;     // seconds standing still before the hint shows
    static constexpr float HintFade = 0.3f;      // seconds of its fade-in
    static constexpr const char* CrossPadName = "CrossPad";
    static constexpr const char* FloorTag = "Floor";

    static void DeclareMembers(KestradToolbox::Members<PlayableZadd>& m);

    // The scene's hero, found by type on first use and cached; nullptr when the scene has none.
    static PlayableZadd* Instance();

    bool CanPlay() const { return canPlay; }
    void SetCanPlay(bool value) { canPlay = value; }
    engine::Rigidbody2D* Rigidbody() const;
    // A slot for other scene code; the hero does not use it.
    const std::any& Ac() const { return ac; }
    void SetAc(std::any value) { ac = std::move(value); }
    bool Grounded() const { return grounded; }
    float InactiveTime() const { return inactiveTime; }

    // For scene animations and scripts.
    void ThrowRock();
    // The sprite faces left (x scale -|x|) or right (+|x|).
    void LookLeft();
    void LookRight();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    void PlayFootstep();

    bool grounded = false;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Rigidbody2D> rgbody;
    engine::Ref<engine::SpriteRenderer> crosspad;  // the hint, or none
    float inactiveTime = 0;                        // seconds standing still with the controls on
    bool canPlay = true;
    std::any ac;
};
