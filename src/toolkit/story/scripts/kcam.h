#pragma once
// KCam: a script that moves the camera target of an isometric story scene (the object the camera
// follows) across the map.
//
//     KCam::New(cameraTarget).Move(Direction8::Right, 4).Wait(1).Move(Direction8::UpLeft, 2, 2);
//
// A move goes along the map's axes from wherever the target is when the script reaches it, at
// `speedFactor` world units per time unit (the sequencer's unit): Right and UpRight along +x, Left and
// DownLeft along -x, UpLeft along +z, DownRight along -z. Up and Down have no axis of their own and do not
// move; neither does a speed factor of 0.

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "toolkit/script/kscript_ehanced.h"
#include "toolkit/story/scripts/direction8.h"

namespace engine {
class Object;
}

namespace KestradToolbox {

class KCam : public KScriptEhanced<KCam> {
public:
    class MoveCameraAction;

    KCam(Passkey key, engine::Object& cameraTarget);

    // Lasts the distance over the speed factor (worked out when the move begins).
    KCam& Move(Direction8 moveDirection, float moveUnits, float speedFactor = 1);
    // Zero length: the target's world position := position.
    KCam& SetPosition(engine::Vec3 position);
    // Zero length: ends the earlier camera scripts of the same target.
    KCam& EndOthers();

    const engine::Ref<engine::Object> cameraTarget;
};

class KCam::MoveCameraAction : public KScript::KScriptAction {
public:
    MoveCameraAction(engine::Object& target, Direction8 moveDirection, float moveUnits, float speedFactor);

    void Begin() override;
    void Update(float progressRatio) override;
    void End() override;

    engine::Vec3 startPosition{0};  // local, when the move begins
    engine::Vec3 endPosition{0};
    Direction8 MoveDirection;
    float MoveUnits;
    engine::Ref<engine::Object> Target;
    float SpeedFactor;

    // The offset of a move of `units` towards `direction`; zero for Up and Down.
    static engine::Vec3 Offset(Direction8 direction, float units);

private:
    bool begun_ = false;  // false when the move is ended before it began
};

}  // namespace KestradToolbox
