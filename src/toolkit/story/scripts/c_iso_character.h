#pragma once
// CIsoCharacter: a character of an isometric story scene, moved from grid cell to grid cell by its scripts
// (KIsoCharacter). It drives its animator's integers "Status" (CharacterStatus, or a character's own
// animation codes) and "Direction", and faces one of eight directions with five views of art: the three
// others are mirrors (x scale -1).
//
// The grid: grid x runs down and right, grid y down and left; one cell is GridUnitWidth across and
// GridUnitHeight high in world units.
//
// The animator and the sprite renderer must be on the same object before this component is added.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"
#include "toolkit/story/scripts/direction8.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

class CIsoCharacter : public engine::Component {
public:
    enum class CharacterStatus { Iddle = 0, Running = 1, Dead = 2 };

    static constexpr float GridUnitWidth = 0.4f;   // world units
    static constexpr float GridUnitHeight = 0.2f;  // world units

    static void DeclareMembers(KestradToolbox::Members<CIsoCharacter>& m);

    float RunSpeed() const { return runSpeed; }
    Direction8 CurrentDirection() const { return currentDirection; }
    // Sets the animator's "Direction" and replaces the local scale by (1 or -1, 1, 1).
    void SetCurrentDirection(Direction8 direction);
    // The animator integer "Status".
    int Status() const;
    void SetStatus(int status);
    void SetStatus(CharacterStatus status) { SetStatus(static_cast<int>(status)); }
    // The sprite renderer's enabled flag.
    bool Show() const;
    void SetShow(bool show);
    // The sprite renderer's sorting order.
    int OrderInLayer() const;
    void SetOrderInLayer(int order);

    // The facing of a clockwise angle in degrees from straight up.
    static Direction8 GetDirectionFromAngle(float angle);
    // The world position of a grid cell: ((x - y) * 0.2, -(x + y) * 0.1).
    static engine::Vec2 GetPositionFromGrid(engine::Vec2 grid);

    float runSpeed = 1.1f;  // time units a run takes per world unit, at speed factor 1

protected:
    void Awake() override;

private:
    Direction8 currentDirection = Direction8::Down;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
};
