#pragma once
// Components that move their object: spinning, vertical bobbing, drifting with the song, 2D shaking and a
// continuous force on a rigid body.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace engine {
class Rigidbody;
}

namespace KestradToolbox {

// Turns its object by (x, y, z) degrees per second of game time, about its local axes' angles.
class SpinningObject : public engine::Component {
public:
    static void DeclareMembers(Members<SpinningObject>& m);
    float x = 0, y = 0, z = 0;  // degrees per second

protected:
    void Update() override;
};

// Shakes its object in the plane: each late step the previous offset is taken back and a new one, each of
// x and y uniform in [-strength, strength], is added. Strength 0 leaves the object still where it was.
class GameObjectShaker2D : public engine::Component {
public:
    static void DeclareMembers(Members<GameObjectShaker2D>& m);
    float strength = 0;  // world units; tweened by name ("strength")
    engine::Vec3 lastShake{0};

protected:
    void LateUpdate() override;
};

}  // namespace KestradToolbox

// Bobs its object up and down around its local position: every movingFrequency seconds (game time) the
// offset moves by movingDistance towards +/- movingMaxDif, turning at the ends.
class FloatingObject : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<FloatingObject>& m);

    float movingMaxDif = 0;       // units; 0: never moves
    float movingFrequency = 0;    // seconds between moves; 0: every frame
    float movingDistance = 0;     // units per move
    float deltaSpeedInstead = 0;  // when not 0: each move is frame time x this, rounded to 2 decimals

    // Takes the current local position as the base.
    void Init();
    void Pause();
    // Resumes; when the object was moved meanwhile, bobs around its new place.
    void UnPause();

    float yDif = 0;
    bool goingDown = false;

protected:
    void Start() override { Init(); }
    void Update() override;

private:
    double lastTime_ = 0;
    bool pause_ = false;
    engine::Vec3 localPosition_{0};  // the base position
    float pausedY_ = 0;
};

// Moves its object by speed x the song time elapsed since the last frame (the song clock of SongTime); a
// backward jump of the song moves it back. Without a song clock it stays.
class TimedMovingObject : public engine::Component {
public:
    engine::Vec2 speed{0};  // units per song second
    float lastTime = 0;     // song seconds

protected:
    void Update() override;
};

// Pushes its object's rigid body with a continuous force, every frame.
class RigidbodyNaturalForce : public engine::Component {
public:
    engine::Vec3 force{0};  // newtons

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Rigidbody> body_;
};
