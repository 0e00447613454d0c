#pragma once
// The touch pad as a scene places it: a zone across the bottom of its parent (the game view stays above
// it), a square pad area centred in the zone, and the four pads in a diamond, each a glow with its face on
// top. The parent must be a rectangle under a screen-space canvas.
//
//     MobileGamePad                 the zone: full width, the lower `zoneHeight` of the parent
//       PadArea                     MobileGamePadArea, a square as large as the zone allows
//         ButtonUp ... ButtonRight  MobileGamePadButton and its glow image
//           ButtonImage             the face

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
    Pad up{"gameplay/pad_up", "gameplay/pad_up_pushed", engine::Color::Hex(0xffd23f)};
    Pad down{"gameplay/pad_down", "gameplay/pad_down_pushed", engine::Color::Hex(0x3fd26b)};
    Pad left{"gameplay/pad_left", "gameplay/pad_left_pushed", engine::Color::Hex(0x3f8cff)};
    Pad right{"gameplay/pad_right", "gameplay/pad_right_pushed", engine::Color::Hex(0xff4f5e)};
    std::string glow = "gameplay/pad_glow";
    std::string retry = "gameplay/pad_retry";  // the left pad once the player is dead
    std::string quit = "gameplay/pad_quit";    // the right pad once the player is dead
    float zoneHeight = 0.42f;                  // share of the parent's height
    float areaFill = 0.94f;                    // the area's side over the zone's smaller side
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

// Builds the pad under `parent` and returns its area.
MobileGamePadArea& BuildMobileGamePad(engine::Object& parent, const MobileGamePadLook& look = {});
