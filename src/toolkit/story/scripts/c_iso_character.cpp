/*
 * Maps facing, status, visibility and draw order onto the animator and sprite renderer of the same
 * object. Awake fetches both and sets the idle status, so it has to run before the other instance
 * methods. Apart from the facing, these values are read back from the components, so a change made
 * there directly shows up here too. The static helpers need no character: they convert an angle to
 * a facing and a grid cell to a position.
 */
#include "toolkit/story/scripts/c_iso_character.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"

namespace {

// The animator's "Direction" and the x scale of each facing, in the order of Direction8.
struct Facing {
    int direction;
    float scale;
};
// Views 1 and 2 show right-hand facings unmirrored, but view 3 shows DownLeft unmirrored, which is
// why its signs are the other way round.
constexpr Facing kFacings[] = {
    {0, 1},   // Up
    {1, -1},  // UpLeft
    {2, -1},  // Left
    {3, 1},   // DownLeft
    {4, 1},   // Down
    {3, -1},  // DownRight
    {2, 1},   // Right
    {1, 1},   // UpRight
};

}  // namespace

void CIsoCharacter::DeclareMembers(KestradToolbox::Members<CIsoCharacter>& m) {
    // SetStatus is overloaded, so the cast selects the int version for the property.
    m.Name("CIsoCharacter")
        .Field("runSpeed", &CIsoCharacter::runSpeed)
        .Property("CurrentDirection", &CIsoCharacter::CurrentDirection, &CIsoCharacter::SetCurrentDirection)
        .Property("Status", &CIsoCharacter::Status,
                  static_cast<void (CIsoCharacter::*)(int)>(&CIsoCharacter::SetStatus))
        .Property("Show", &CIsoCharacter::Show, &CIsoCharacter::SetShow)
        .Property("OrderInLayer", &CIsoCharacter::OrderInLayer, &CIsoCharacter::SetOrderInLayer);
}

void CIsoCharacter::Awake() {
    animator = GetComponent<engine::Animator>();
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    SetStatus(CharacterStatus::Iddle);
}

void CIsoCharacter::SetCurrentDirection(Direction8 direction) {
    currentDirection = direction;
    // The mask keeps the index within the eight entries: 9 would read entry 1.
    const Facing& facing = kFacings[static_cast<int>(direction) & 7];
    animator->SetInteger("Direction", facing.direction);
    GetTransform().SetLocalScale({facing.scale, 1, 1});
}

int CIsoCharacter::Status() const {
    return animator->GetInteger("Status");
}

void CIsoCharacter::SetStatus(int status) {
    animator->SetInteger("Status", status);
}

bool CIsoCharacter::Show() const {
    return spriteRenderer->Enabled();
}

void CIsoCharacter::SetShow(bool show) {
    spriteRenderer->SetEnabled(show);
}

int CIsoCharacter::OrderInLayer() const {
    return spriteRenderer->sortingOrder;
}

void CIsoCharacter::SetOrderInLayer(int order) {
    spriteRenderer->sortingOrder = order;
}

Direction8 CIsoCharacter::GetDirectionFromAngle(float angle) {
    // Each facing covers 45 degrees centred on it, with the lower bound included: 22.5 gives
    // UpRight, and 337.5 is Up again. Nothing is wrapped here, so the angle must already lie
    // within 0 to 360.
    if (angle < 22.5f) return Direction8::Up;
    if (angle < 67.5f) return Direction8::UpRight;
    if (angle < 112.5f) return Direction8::Right;
    if (angle < 157.5f) return Direction8::DownRight;
    if (angle < 202.5f) return Direction8::Down;
    if (angle < 247.5f) return Direction8::DownLeft;
    if (angle < 292.5f) return Direction8::Left;
    if (angle < 337.5f) return Direction8::UpLeft;
    return Direction8::Up;
}

engine::Vec2 CIsoCharacter::GetPositionFromGrid(engine::Vec2 grid) {
    // Cell (3, 1) lands at (2 * 0.2, -4 * 0.1) = (0.4, -0.4).
    return {(grid.x - grid.y) * GridUnitWidth / 2, -(grid.x + grid.y) * GridUnitHeight / 2};
}
