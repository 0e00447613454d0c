#pragma once
// The hero marker of the hub map: walks along x to the selected point (0.7 s, linear), facing the way it
// goes, and plays the sound "zadd walk" while it walks. It never changes its y; its z follows the point.
//
// The sprite object is the first sprite renderer's object on the marker or below it; its animator takes
// the integers "Direction" (0 up .. 4 down; the left-facing ones are mirrored by the x scale) and "Status"
// (1 on the map), and the bool "Moving" while it walks.

#include <string>
#include <string_view>

#include "challenge/fight/actors/direction8.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

namespace QUOR::Menus::ChallengeMode {

class MapPoint;

class ZaddSelecter : public engine::Component {
public:
    static constexpr float WalkDuration = 0.7f;  // seconds, whatever the distance
    static constexpr const char* WalkSound = "zadd walk";

    static void DeclareMembers(KestradToolbox::Members<ZaddSelecter>& m);

    // The scene's marker, found on first use and cached; nullptr when the scene has none.
    static ZaddSelecter* Instance();

    Direction8 CurrentDirection() const { return currentDirection; }
    // Faces d: moves the sprite object (x 0 and z -0.04 facing up-right, else x -0.05 and z 0, y kept), sets
    // "Direction" and the sprite object's x scale.
    void SetCurrentDirection(Direction8 d);
    int Status() const;
    void SetStatus(int status);
    bool IsMoving() const { return isMoving; }

    // Moves to the point (see the .cpp); with an after-action, calls `afterActionMethod` by name on
    // `afterActionSource` through Tempo once the walk is over; with forceUp, turns up-right then.
    void GoToPoint(MapPoint& point, bool immediate, bool forceUp,
                   KestradToolbox::ObjectRef afterActionSource = {}, std::string_view afterActionMethod = {});
    // Faces up-right.
    void TurnUp();

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Object> zadd;  // the sprite object
    Direction8 currentDirection = Direction8::UpRight;
    bool isMoving = false;  // tweened by name: true during a walk

protected:
    void Awake() override;
    void Update() override;

private:
    int status = 1;  // kept when the sprite object has no animator
};

}  // namespace QUOR::Menus::ChallengeMode
