/*
 * Small per-frame movers that write their object's transform or push its body, reading the engine
 * clock, the random source or the song clock afresh on each step. The shaker and the floater
 * remember the offset they last applied, so they can replace it instead of piling it onto the
 * resting place, while the spinner and the song mover add to whatever value is current.
 * FloatingObject needs Init, run by Start, to fix the centre it bobs around.
 */
#include "toolkit/base/motion_components.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "toolkit/base/song_time.h"

namespace KestradToolbox {

void SpinningObject::DeclareMembers(Members<SpinningObject>& m) {
    m.Field("x", &SpinningObject::x).Field("y", &SpinningObject::y).Field("z", &SpinningObject::z);
}

void SpinningObject::Update() {
    const float dt = engine::Engine::Current().time.deltaTime;
    auto& t = GetTransform();
    t.SetLocalEulerAngles(t.LocalEulerAngles() + engine::Vec3(x, y, z) * dt);
}

void GameObjectShaker2D::DeclareMembers(Members<GameObjectShaker2D>& m) {
    m.Field("strength", &GameObjectShaker2D::strength).Field("lastShake", &GameObjectShaker2D::lastShake);
}

void GameObjectShaker2D::LateUpdate() {
    auto& random = engine::Engine::Current().random;
    const engine::Vec3 shake{random.Range(-strength, strength), random.Range(-strength, strength), 0};
    auto& t = GetTransform();
    // Taking back the old offset keeps moves made by other code: at x 5 with an old offset of 0.2
    // and a new one of -0.1, x becomes 4.7 and the resting place stays 4.8.
    t.SetLocalPosition(t.LocalPosition() - lastShake + shake);
    lastShake = shake;
}

}  // namespace KestradToolbox

void FloatingObject::DeclareMembers(KestradToolbox::Members<FloatingObject>& m) {
    m.Field("movingMaxDif", &FloatingObject::movingMaxDif)
        .Field("deltaSpeedInstead", &FloatingObject::deltaSpeedInstead)
        .Method("Pause", &FloatingObject::Pause)
        .Method("UnPause", &FloatingObject::UnPause);
}

void FloatingObject::Init() {
    localPosition_ = GetTransform().LocalPosition();
}

void FloatingObject::Pause() {
    pause_ = true;
    pausedY_ = GetTransform().LocalPosition().y;
}

void FloatingObject::UnPause() {
    // Without a pause pausedY_ is stale, and ordinary bobbing would be mistaken for a move and
    // shift the base.
    if (!pause_) return;
    const engine::Vec3 now = GetTransform().LocalPosition();
    // Exact comparison works because Update writes nothing while paused. Only a change of height
    // counts; clearing yDif makes the new height the centre.
    if (now.y != pausedY_) {
        localPosition_ = now;
        yDif = 0;
    }
    pause_ = false;
}

void FloatingObject::Update() {
    const auto& time = engine::Engine::Current().time;
    if (movingMaxDif == 0 || pause_ || time.time - lastTime_ < movingFrequency) return;
    lastTime_ = time.time;
    if (deltaSpeedInstead != 0) movingDistance = time.deltaTime * deltaSpeedInstead;
    // The limit is tested before the step, so the offset can overshoot: with a limit of 1 and
    // steps of 0.4 it runs 0.4, 0.8, 1.2, then turns back to 0.8.
    if (goingDown) {
        if (yDif > -movingMaxDif) {
            yDif -= movingDistance;
        } else {
            goingDown = false;
            yDif += movingDistance;
        }
    } else {
        if (yDif < movingMaxDif) {
            yDif += movingDistance;
        } else {
            goingDown = true;
            yDif -= movingDistance;
        }
    }
    float y = localPosition_.y + yDif;
    // Two decimals, halves to even (the rounding mode's default).
    if (deltaSpeedInstead != 0) y = static_cast<float>(std::nearbyint(double(y) * 100.0) / 100.0);
    auto& t = GetTransform();
    // Only y is replaced, so sideways moves by other code survive.
    engine::Vec3 p = t.LocalPosition();
    p.y = y;
    t.SetLocalPosition(p);
}

void TimedMovingObject::Update() {
    const std::optional<float> now = KestradToolbox::SongTime::CurrentTime();
    if (!now) return;
    // Going from 3.0 to 3.5 with speed.x 2 moves the object by 1. While the clock is absent
    // lastTime stays, so the next step covers the whole gap.
    const float elapsed = *now - lastTime;
    auto& t = GetTransform();
    t.SetPosition(t.Position() + engine::Vec3(speed.x, speed.y, 0) * elapsed);
    lastTime = *now;
}

void RigidbodyNaturalForce::Awake() {
    body_ = GetComponent<engine::Rigidbody>();
}

void RigidbodyNaturalForce::Update() {
    if (engine::Rigidbody* body = body_.Get()) body->AddForce(force);
}
