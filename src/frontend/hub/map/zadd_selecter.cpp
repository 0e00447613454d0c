/*
 * Moves the hero marker to a map point and keeps its sprite, animator and step sound in line with
 * the walk. Awake finds the sprite object and its animator; the setters also store their values in
 * fields, so they work without either. GoToPoint hands x and isMoving to Tempo by name, and Update
 * reads isMoving each frame to drive the animator and the sound. The name in kIsMoving must
 * therefore match the one declared in DeclareMembers.
 */
#include "frontend/hub/map/zadd_selecter.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/audio/sound_mixer.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "frontend/hub/map/map_point.h"
#include "toolkit/script/script_mixer.h"
#include "toolkit/tempo/tempo.h"

namespace QUOR::Menus::ChallengeMode {

namespace {

const bool kMembers = KestradToolbox::RegisterMembers<ZaddSelecter>();

constexpr const char* kPositionX = "transform.position.x";
constexpr const char* kIsMoving = "isMoving";

// The animator's "Direction" and the sprite object's x scale of each facing: the left-facing ones are the
// right-facing animations mirrored.
struct Facing {
    int direction;
    float scaleX;
};
// Indexed by the value of Direction8, so the entries must keep the enum's order. UpLeft and
// UpRight share direction 1 and differ only in the sign of the scale.
constexpr Facing kFacings[] = {
    {0, 1},   // Up
    {1, -1},  // UpLeft
    {2, -1},  // Left
    {3, -1},  // DownLeft
    {4, 1},   // Down
    {3, 1},   // DownRight
    {2, 1},   // Right
    {1, 1},   // UpRight
};

bool Approximately(float a, float b) {
    // The tolerance grows with the values but never drops below 1e-5: around x = 100 it is 1e-4,
    // so 100 and 100.00005 count as equal.
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-5f);
}

}  // namespace

void ZaddSelecter::DeclareMembers(KestradToolbox::Members<ZaddSelecter>& m) {
    m.Name("QUOR::Menus::ChallengeMode::ZaddSelecter")
        .Field("isMoving", &ZaddSelecter::isMoving)
        .Property("CurrentDirection", &ZaddSelecter::CurrentDirection, &ZaddSelecter::SetCurrentDirection)
        .Property("Status", &ZaddSelecter::Status, &ZaddSelecter::SetStatus)
        .Method("TurnUp", &ZaddSelecter::TurnUp);
}

ZaddSelecter* ZaddSelecter::Instance() {
    static engine::Ref<ZaddSelecter> instance;
    // A marker whose object is being destroyed is not returned; the search below replaces it. A
    // search that finds nothing is repeated at the next call.
    if (ZaddSelecter* cached = instance.Get(); cached && !cached->GetObject().IsDestroying()) return cached;
    if (!engine::Engine::Exists()) return nullptr;
    instance = engine::Engine::Current().FindObjectOfType<ZaddSelecter>();
    return instance.Get();
}

void ZaddSelecter::Awake() {
    if (auto* renderer = GetObject().GetComponentInChildren<engine::SpriteRenderer>(true)) {
        zadd = &renderer->GetObject();
        animator = zadd->GetComponent<engine::Animator>();
    }
    // Set after the animator is found, so that these starting values reach it as well as the
    // fields.
    SetStatus(1);
    SetCurrentDirection(Direction8::UpRight);
}

int ZaddSelecter::Status() const {
    // The animator's own value wins; the field answers only when there is no animator.
    if (auto* a = animator.Get()) return a->GetInteger("Status");
    return status;
}

void ZaddSelecter::SetStatus(int value) {
    status = value;
    if (auto* a = animator.Get()) a->SetInteger("Status", value);
}

void ZaddSelecter::SetCurrentDirection(Direction8 d) {
    currentDirection = d;
    engine::Object* sprite = zadd.Get();
    if (sprite) {
        auto& t = sprite->GetTransform();
        const float y = t.LocalPosition().y;
        t.SetLocalPosition(d == Direction8::UpRight ? engine::Vec3(0, y, -0.04f)
                                                    : engine::Vec3(-0.05f, y, 0));
    }
    const auto index = static_cast<int>(d);
    // A value outside the table has been stored and has placed the sprite by now, but leaves the
    // animator and the scale as they were.
    if (index < 0 || index >= static_cast<int>(std::size(kFacings))) return;
    const Facing facing = kFacings[index];
    if (auto* a = animator.Get()) a->SetInteger("Direction", facing.direction);
    if (sprite) sprite->GetTransform().SetLocalScale({facing.scaleX, 1, 1});
}

void ZaddSelecter::TurnUp() {
    SetCurrentDirection(Direction8::UpRight);
}

void ZaddSelecter::GoToPoint(MapPoint& point, bool immediate, bool forceUp,
                             KestradToolbox::ObjectRef afterActionSource,
                             std::string_view afterActionMethod) {
    auto& t = GetTransform();
    const engine::Vec3 here = t.Position();
    const engine::Vec3 target = point.GetTransform().Position();
    // Depth changes at once, even when no walk follows; only x is tweened.
    t.SetPosition({here.x, here.y, target.z});

    auto& tempo = KestradToolbox::Tempo::Instance();
    float delay = 0;
    // When the marker already stands at the point's x there is no walk: it keeps its facing and
    // the delay stays 0.
    if (!Approximately(here.x, target.x)) {
        SetCurrentDirection(here.x < target.x ? Direction8::UpRight : Direction8::DownLeft);
        tempo.Value(*this, kPositionX, target.x, immediate ? 0.f : WalkDuration, KestradToolbox::Easing{},
                    0.f, true);
        if (immediate) {
            // A walk started earlier may still be tweening the flag; it is cancelled because this
            // move has no walk.
            tempo.CancelValue(*this, kIsMoving, true);
        } else {
            // Lasts as long as the tween of x, so the animation and the step sound end with the
            // movement.
            tempo.Value(*this, kIsMoving, true, false, WalkDuration, KestradToolbox::Easing{}, 0.f, true);
            delay = WalkDuration;
        }
    }
    // Also scheduled when there is no walk, with delay 0, so a caller waiting for its after-action
    // gets it in either case.
    if (!afterActionSource.IsNull() && !afterActionMethod.empty())
        tempo.Method(afterActionSource, afterActionMethod, delay);
    if (forceUp) tempo.Method(*this, "TurnUp", delay);
}

void ZaddSelecter::Update() {
    // The parameter is optional: an animator without "Moving" is left alone.
    if (auto* a = animator.Get(); a && a->HasParameter("Moving")) a->SetBool("Moving", isMoving);
    if (!isMoving) return;
    // One step sound at a time: asked every frame of the walk, it plays again once the last step has ended.
    if (auto* mixer = KestradToolbox::ScriptMixer::Get(); mixer && mixer->InstanceCount(WalkSound) == 0)
        mixer->PlaySound(WalkSound);
}

}  // namespace QUOR::Menus::ChallengeMode
