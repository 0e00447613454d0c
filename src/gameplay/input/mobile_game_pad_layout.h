#pragma once
// The touch pad as a scene places it: a zone across the bottom of its parent (the game view stays above
// it), a square pad area centred in the zone, and the four pads in a diamond, each a glow with its face on
// top. The parent must be a rectangle under a screen-space canvas.
//
//     MobileGamePad                 the zone: full width, the lower `zoneHeight` of the parent
//       PadArea                     MobileGamePadArea, a square as large as the zone allows
//         Frame                     the rim round the area
//         ButtonUp ... ButtonRight  MobileGamePadButton and its glow image
//           ButtonImage             the face
//           TriggerBadge            (left and right pads) the trigger the pad also plays

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Object;
}

class MobileGamePadArea;

// Sprites ("atlas/sprite") and glow colours of the pads. A sprite that cannot be found is a logged error
// naming it; the pad then keeps what it showed.
struct MobileGamePadLook {
    struct Pad {
        std::string normal;
        std::string pushed;
        engine::Color glow;  // at full light
    };
    // The glows take the palette's yellow, green, blue and red.
    Pad up{"hud/pad_up/normal", "hud/pad_up/pushed", engine::Color::Hex(0xffd23c)};
    Pad down{"hud/pad_down/normal", "hud/pad_down/pushed", engine::Color::Hex(0x2ca84e)};
    Pad left{"hud/pad_left/normal", "hud/pad_left/pushed", engine::Color::Hex(0x2f6fe8)};
    Pad right{"hud/pad_right/normal", "hud/pad_right/pushed", engine::Color::Hex(0xe8304a)};
    std::string glow = "hud/pad_glow";
    std::string retry = "hud/pad_retry/normal";  // the left pad once the player is dead
    std::string quit = "hud/pad_quit/normal";    // the right pad once the player is dead
    std::string frame = "hud/pad_frame";         // 9-sliced
    std::string leftTrigger = "hud/pad_trigger/left";
    std::string rightTrigger = "hud/pad_trigger/right";
    float zoneHeight = 0.42f;  // share of the parent's height
    float areaFill = 0.9f;     // the area's side over the zone's smaller side (room for the frame)
};

// Keeps its rectangle a centred square, `fill` of its parent's smaller side.
class SquareInParent : public engine::Component {
public:
    explicit SquareInParent(float fill_ = 1) : fill(fill_) {}

    float fill;

    void Fit();
    int ExecutionOrder() const override { return -950; }  // before the pad area reads its rectangle

protected:
    void Awake() override { Fit(); }
    void Update() override { Fit(); }
};

// Draws a sliced image's borders in the pads' art pixels, whatever the size the area takes.
class PadArtScale : public engine::Component {
public:
    void Apply();

protected:
    void Awake() override { Apply(); }
    void Update() override { Apply(); }
};

// Builds the pad under `parent` and returns its area.
MobileGamePadArea& BuildMobileGamePad(engine::Object& parent, const MobileGamePadLook& look = {});
