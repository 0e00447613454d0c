/*
 * Plays the hen king's angry double jump by scheduling timed changes of value, without any
 * per-frame code of its own. Waking binds the two renderers and hides them; Enable and Disable
 * then switch both together. Angry only queues the motion and returns at once, and it does not
 * show the pictures, so the caller has to enable them.
 */
#include "challenge/fight/story/king_jump.h"

#include "challenge/fight/story/story_shakers.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "toolkit/base/components_helper.h"
#include "toolkit/base/motion_components.h"
#include "toolkit/base/sprite_renderer_members.h"
#include "toolkit/tempo/tempo.h"

namespace QUOR::Levels::RpgIsoFight {

namespace {
// Its initialiser runs the registration at program start; the value itself is not used.
const bool kMembers = KestradToolbox::RegisterMembers<KingJump>();
}  // namespace

void KingJump::DeclareMembers(KestradToolbox::Members<KingJump>& m) {
    m.Name("QUOR::Levels::RpgIsoFight::KingJump")
        .Field("kingRenderer", &KingJump::kingRenderer)
        .Child("King")
        .Field("shadowRenderer", &KingJump::shadowRenderer)
        .Child("Shadow")
        .Method("Enable", &KingJump::Enable)
        .Method("Disable", &KingJump::Disable)
        .Method("Angry", &KingJump::Angry);
}

KingJump* KingJump::Instance() {
    static engine::Ref<KingJump> cache;
    if (KingJump* cached = cache.Get(); cached && !cached->GetObject().IsDestroying()) return cached;
    if (!engine::Engine::Exists()) return nullptr;
    cache = engine::Engine::Current().FindObjectOfType<KingJump>(true);
    return cache.Get();
}

void KingJump::Awake() {
    // Has to come first, since Disable uses the renderers that this binds.
    Wire(*this);
    Disable();
}

void KingJump::Enable() {
    kingRenderer->SetEnabled(true);
    shadowRenderer->SetEnabled(true);
}

void KingJump::Disable() {
    kingRenderer->SetEnabled(false);
    shadowRenderer->SetEnabled(false);
}

void KingJump::Angry() {
    using KestradToolbox::Power;
    using KestradToolbox::PowerInvert;
    auto& tempo = KestradToolbox::Tempo::Instance();
    engine::Object& king = kingRenderer->GetObject();
    engine::Object& shadow = shadowRenderer->GetObject();
    // Read once at the call, so the object must be in place beforehand; both jumps rise from and
    // return to this height.
    const float y0 = GetTransform().Position().y;
    const engine::Vec3 full(1), squashed(ShadowSquash);
    KestradToolbox::GameObjectShaker2D* shaker = FindShaker("Main Camera");
    // The jumps start at 0 and 0.6 seconds, peak at 0.25 and 0.85 and land at 0.4 and 1.0. The gap
    // must stay longer than the 0.5 seconds the shadow takes, or two tweens would drive one value.
    for (const float start : {0.f, SecondJump}) {
        tempo.Value(king, "transform.position.y", y0 + JumpHeight, RiseTime, PowerInvert(2).floatEasing,
                    start);
        tempo.Value(king, "transform.position.y", y0 + JumpHeight, y0, FallTime, Power(2).floatEasing,
                    start + RiseTime);
        tempo.Value(shadow, "transform.localScale", full, squashed, RiseTime, {}, start);
        tempo.Value(shadow, "transform.localScale", squashed, full, RiseTime, {}, start + RiseTime);
        if (shaker)
            tempo.Value(*shaker, "strength", LandingShake, 0.f, ShakeTime, {}, start + RiseTime + FallTime);
    }
}

}  // namespace QUOR::Levels::RpgIsoFight
