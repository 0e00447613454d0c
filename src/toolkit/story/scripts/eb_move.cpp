/*
 * Slides an object's x and y linearly against the song's beat, with Update's result telling
 * whether the event is finished. Calls before BeatStart change nothing, so the start point is read
 * late, from wherever the object has got to.
 */
#include "toolkit/story/scripts/eb_move.h"

#include <algorithm>

#include "engine/core/object.h"

EBMove::EBMove(Passkey key, engine::Object& source, float beatStart, float beatEnd,
               engine::Vec2 finalPosition, bool localPosition)
    : EBBase(key),
      Source(&source),
      BeatStart(beatStart),
      BeatEnd(beatEnd),
      FinalPosition(finalPosition),
      LocalPositon(localPosition) {}

bool EBMove::Update(float currentBeat) {
    engine::Object* source = Source.Get();
    if (!source) return true;
    if (currentBeat < BeatStart) return false;
    engine::Transform& transform = source->GetTransform();
    const engine::Vec3 current = LocalPositon ? transform.LocalPosition() : transform.Position();
    if (!startPosition) startPosition = current;
    // From beat 8 to 12, beat 9 gives 0.25. The clamp makes the last ratio exactly 1, which the
    // equality test below relies on.
    const float r =
        BeatEnd > BeatStart ? std::min((currentBeat - BeatStart) / (BeatEnd - BeatStart), 1.f) : 1.f;
    const engine::Vec3 start = *startPosition;
    const engine::Vec3 position{start.x + (FinalPosition.x - start.x) * r,
                                start.y + (FinalPosition.y - start.y) * r, current.z};
    if (LocalPositon)
        transform.SetLocalPosition(position);
    else
        transform.SetPosition(position);
    return r == 1.f;
}
