/*
 * Turns the player's input into body velocity and animator parameters. Update handles the jump and
 * the standing-still hint, FixedUpdate the walking and footsteps, and the trigger callbacks
 * maintain the grounded flag that both of them read. The animator and body found in Awake are
 * required by all of these, while the hint found in Start may be absent.
 */
#include "toolkit/story/hero/playable_zadd.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/animator.h"
#include "engine/audio/sound_mixer.h"
#include "engine/core/engine.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/input/actions.h"
#include "gameplay/input/zadd_actions.h"
#include "toolkit/script/script_mixer.h"

namespace {

const bool kMembers = KestradToolbox::RegisterMembers<PlayableZadd>();

// The engine's approximate float equality: within a millionth of the larger magnitude, or a few float
// epsilons of 0.
bool Approximately(float a, float b) {
    const float scale = std::max(std::abs(a), std::abs(b));
    // Against 0 the relative term can't match, since a millionth of a value is smaller than the
    // value itself. Only the floor of eight smallest denormals, about 1.1e-44, counts then, so a
    // speed of 0.001 is still motion.
    return std::abs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8);
}

void Play(const char* sound) {
    if (engine::SoundMixer* mixer = KestradToolbox::ScriptMixer::For("The walkable hero", sound))
        mixer->PlaySound(sound);
}

}  // namespace

void PlayableZadd::DeclareMembers(KestradToolbox::Members<PlayableZadd>& m) {
    m.Name("PlayableZadd")
        .Field("grounded", &PlayableZadd::grounded)
        .Field("inactiveTime", &PlayableZadd::inactiveTime)
        .Property("CanPlay", &PlayableZadd::CanPlay, &PlayableZadd::SetCanPlay)
        .Method("ThrowRock", &PlayableZadd::ThrowRock)
        .Method("LookLeft", &PlayableZadd::LookLeft)
        .Method("LookRight", &PlayableZadd::LookRight);
}

PlayableZadd* PlayableZadd::Instance() {
    static engine::Ref<PlayableZadd> cache;
    // A hero that is being destroyed is not handed out; the search runs again instead. A failed
    // search leaves the cache empty, so later calls keep looking until a hero exists.
    if (PlayableZadd* cached = cache.Get(); cached && !cached->GetObject().IsDestroying()) return cached;
    if (!engine::Engine::Exists()) return nullptr;
    cache = engine::Engine::Current().FindObjectOfType<PlayableZadd>();
    return cache.Get();
}

engine::Rigidbody2D* PlayableZadd::Rigidbody() const {
    return rgbody.Get();
}

void PlayableZadd::Awake() {
    canPlay = true;
    animator = GetComponent<engine::Animator>();
    rgbody = GetComponent<engine::Rigidbody2D>();
}

void PlayableZadd::Start() {
    // The first renderer with the right name wins. Without one, crosspad stays empty and Update
    // skips the hint.
    for (engine::SpriteRenderer* renderer : GetObject().GetComponentsInChildren<engine::SpriteRenderer>())
        if (renderer->GetObject().name == CrossPadName) {
            crosspad = renderer;
            break;
        }
}

void PlayableZadd::ThrowRock() {
    animator->SetTrigger("ThrowRock");
}

void PlayableZadd::LookLeft() {
    engine::Vec3 scale = GetTransform().LocalScale();
    // Taking the absolute value first keeps the sprite's size and lets the call be repeated: 2
    // becomes -2 and then stays -2.
    scale.x = -std::abs(scale.x);
    GetTransform().SetLocalScale(scale);
}

void PlayableZadd::LookRight() {
    engine::Vec3 scale = GetTransform().LocalScale();
    scale.x = std::abs(scale.x);
    GetTransform().SetLocalScale(scale);
}

void PlayableZadd::Update() {
    engine::Rigidbody2D& body = *rgbody;
    animator->SetFloat("VSpeed", body.Velocity().y);

    if (Actions::Zadd().Jump.WasPressed() && grounded && canPlay) {
        // The vertical speed is replaced, not added to, so a jump starts at 14 whatever the hero's
        // speed was. The flag grounded is cleared by OnTriggerExit2D, not here.
        body.SetVelocity({body.Velocity().x, JumpForce});
        Play("Jump");
    }

    engine::SpriteRenderer* hint = crosspad.Get();
    if (!hint) return;
    const engine::Vec2 velocity = body.Velocity();
    float alpha = 0;
    if (Approximately(velocity.x, 0) && Approximately(velocity.y, 0) && canPlay) {
        inactiveTime += engine::Engine::Current().time.deltaTime;
        // The inner clamp limits the time past the delay to 0..0.3 s, and the division scales it
        // to 0..1. After 3.15 s the alpha is 0.15 / 0.3 = 0.5; up to 3 s it is 0.
        alpha = std::clamp(std::clamp(inactiveTime - HintDelay, 0.f, HintFade) / HintFade, 0.f, 1.f);
    } else {
        // Moving or losing the controls restarts the whole wait, and with alpha left at 0 the hint
        // vanishes at once instead of fading out.
        inactiveTime = 0;
    }
    hint->color = engine::Color(1, 1, 1, alpha);
}

void PlayableZadd::FixedUpdate() {
    float x = canPlay ? Actions::Zadd().Move.X() : 0.f;
    // Values outside the dead zone are not rescaled, so the slowest walk is 0.4 * 8 = 3.2 units
    // per second. At 0 neither Look method runs and the hero keeps his last facing.
    if (x > -DeadZone && x < DeadZone) x = 0;
    if (x < 0) LookLeft();
    if (x > 0) LookRight();
    animator->SetFloat("Speed", std::abs(x));

    engine::Rigidbody2D& body = *rgbody;
    body.SetVelocity({x * DefaultSpeed, body.Velocity().y});
    const engine::Vec2 velocity = body.Velocity();
    // The vertical limits keep footsteps quiet just after a jump, when the speed is near 14 but
    // the trigger may still touch the floor.
    if (velocity.x != 0 && velocity.y > -0.5f && velocity.y < 0.5f && grounded) PlayFootstep();
}

void PlayableZadd::PlayFootstep() {
    // Asked for in every walking step; a step sounds once the previous one has finished, as a sound with a
    // single voice would.
    engine::SoundMixer* mixer = KestradToolbox::ScriptMixer::For("The walkable hero", "Footstep");
    if (mixer && mixer->InstanceCount("Footstep") == 0) mixer->PlaySound("Footstep");
}

void PlayableZadd::OnTriggerStay2D(engine::Collider2D& other) {
    if (!other.CompareTag(FloorTag)) return;
    // Set again on each contact callback, not just on entry: when the hero leaves one of two
    // touching floors, the exit clears the flag and the next callback from the other floor
    // restores it.
    grounded = true;
    animator->SetBool("Grounded", true);
}

void PlayableZadd::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.CompareTag(FloorTag)) return;
    grounded = false;
    animator->SetBool("Grounded", false);
}
