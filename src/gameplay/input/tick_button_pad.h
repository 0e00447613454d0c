#pragma once
// Sprites a scene can place around the rhythm inputs: a pad that shows whether its direction is pressed,
// and a surface that pulses with the beat.

#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "gameplay/input/direction4.h"
#include "toolkit/base/members.h"

namespace engine {
class SpriteRenderer;
}

// Shows padDown while the main rhythm input holds its direction, padUp otherwise; frozen while the level
// is paused.
class TickButtonPad : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<TickButtonPad>& m);

    std::optional<engine::Sprite> padDown;
    std::optional<engine::Sprite> padUp;
    Direction4 direction = Direction4::Up;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;  // on its own object, taken when it starts

protected:
    void Start() override;
    void Update() override;
};

// Greys its sprite with the beat: 80/255 on each beat, darkening linearly to 30/255 just before the next.
class TickButtonPadSurface : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<TickButtonPadSurface>& m);

    engine::Ref<engine::SpriteRenderer> spriteRenderer;  // on its own object, taken when it starts

    // The grey level (0..1) at a fraction of the beat in [0, 1).
    static float GreyAt(float progressInBeat) { return (80 - 50 * progressInBeat) / 255; }

protected:
    void Start() override;
    void Update() override;
};
