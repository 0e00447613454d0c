#pragma once
// EBMove: a beat event that slides an object in x and y from wherever it is when the song reaches
// BeatStart to FinalPosition at BeatEnd (z kept), in world or local coordinates.
//
//     EBMove::New(boat, 8, 12, {3, 0});   // from beat 8 to beat 12, to x 3, y 0
//
// A move whose end beat is not after its start beat jumps to its end at the start beat. The event is done
// (and dropped by the runner) once the object is there, or once the object is gone.

#include <optional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "toolkit/script/eb.h"

namespace engine {
class Object;
}

class EBMove : public EBBase {
public:
    EBMove(Passkey key, engine::Object& source, float beatStart, float beatEnd, engine::Vec2 finalPosition,
           bool localPosition = false);

    // Creates the move and registers it with the scene's beat events.
    static EBMove& New(engine::Object& source, float beatStart, float beatEnd, engine::Vec2 finalPosition,
                       bool localPosition = false) {
        return Create<EBMove>(source, beatStart, beatEnd, finalPosition, localPosition);
    }

    bool Update(float currentBeat) override;

    std::optional<engine::Vec3> startPosition;  // taken when the move starts
    engine::Ref<engine::Object> Source;
    float BeatStart;
    float BeatEnd;
    engine::Vec2 FinalPosition;
    bool LocalPositon;  // local rather than world coordinates
};
