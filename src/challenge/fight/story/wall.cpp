/*
 * Topples the castle wall, slides it along x, shakes a camera and makes the wall blink. Trigger
 * schedules all of it on Tempo at once and returns, with each delay counted from that call. Tempo
 * reaches Enable and Disable by their registered names, and Instance gives scripts the scene's
 * wall.
 */
#include "challenge/fight/story/wall.h"

#include "challenge/fight/story/story_shakers.h"
#include "engine/core/engine.h"
#include "toolkit/base/motion_components.h"
#include "toolkit/tempo/tempo.h"

namespace QUOR::Levels::RpgIsoFight {

namespace {
const bool kMembers = KestradToolbox::RegisterMembers<Wall>();
constexpr float kFallen = -90;  // degrees about the view axis: lying on its right side
}  // namespace

void Wall::DeclareMembers(KestradToolbox::Members<Wall>& m) {
    m.Name("QUOR::Levels::RpgIsoFight::Wall")
        .Method("Trigger", &Wall::Trigger)
        .Method("Enable", &Wall::Enable)
        .Method("Disable", &Wall::Disable);
}

Wall* Wall::Instance() {
    static engine::Ref<Wall> cache;
    // A wall whose object is being destroyed is not handed out again; the search below replaces
    // it.
    if (Wall* cached = cache.Get(); cached && !cached->GetObject().IsDestroying()) return cached;
    if (!engine::Engine::Exists()) return nullptr;
    cache = engine::Engine::Current().FindObjectOfType<Wall>(true);
    return cache.Get();
}

void Wall::Trigger() {
    using KestradToolbox::Power;
    using KestradToolbox::PowerInvert;
    auto& tempo = KestradToolbox::Tempo::Instance();
    engine::Object& wall = GetObject();
    tempo.Value(wall, "transform.localEulerAngles.z", kFallen, TopplingTime, Power(8).floatEasing);
    tempo.Value(wall, "transform.position.x", GetTransform().Position().x + Slide, SlideTime,
                PowerInvert(2).floatEasing, SlideStart);
    if (KestradToolbox::GameObjectShaker2D* shaker = FindShaker("Camera"))
        tempo.Value(*shaker, "strength", Shake, 0.f, ShakeTime, {}, ShakeStart);
    // Blinks alternate from hidden, so their times must ascend. An even number of them leaves the
    // wall visible, an odd number hidden.
    bool off = true;
    for (const float at : Blinks) {
        tempo.Method(*this, off ? "Disable" : "Enable", at);
        off = !off;
    }
}

void Wall::Enable() {
    GetObject().SetActive(true);
}

void Wall::Disable() {
    GetObject().SetActive(false);
}

}  // namespace QUOR::Levels::RpgIsoFight
