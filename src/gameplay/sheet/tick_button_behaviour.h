#pragma once
// The view of a button tick: a head in the button's colours with its key symbol, and for a held tick a
// tail (a line and an end cap) that shortens while the key is held. In the normal layout it comes from its
// side of the playfield towards the central target; in the column layout it rises into its column.
//
// Its template has the children "Sprite Key" (the key symbol, turned by the key-rotation effect) and
// "ButtonContainer" (the frame turned per button) holding "ButtonLeft" (the head), "ButtonLine" (the tail)
// and "ButtonRight" (the end cap). A tail drawn tiled gets its length as its size; any other tail sprite is
// 1/100 unit long at scale 1 and is stretched. The tail and the cap are drawn only for held ticks.
//
// The head, tail and cap take the sprites given per button, when the template gives them; a template
// with one grey set tints it through the gradient colours of its material instead.

#include <array>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "gameplay/sheet/tick_behaviour.h"

namespace engine {
class Object;
class SpriteRenderer;
}  // namespace engine

class TickButtonBehaviour : public TickBehaviour {
public:
    // The look of one button: key symbol, frame angle (degrees) and the two colours of its gradient.
    struct Look {
        int button;  // TickButton::Button
        float frameAngle;
        engine::Color color1;
        engine::Color color2;
    };
    static const Look& LookOf(int button);

    static void DeclareMembers(KestradToolbox::Members<TickButtonBehaviour>& m);

    // --- template settings: the key symbols, and per button (TickButton::Button order) the head, the tail
    // and the cap
    std::optional<engine::Sprite> pcUp, pcDown, pcLeft, pcRight;
    std::array<std::optional<engine::Sprite>, 4> heads, tails, ends;

    engine::Ref<engine::SpriteRenderer> spriteKeyRenderer;  // "Sprite Key"
    engine::Ref<engine::SpriteRenderer> buttonLeft;         // "ButtonLeft"
    engine::Ref<engine::SpriteRenderer> buttonRight;        // "ButtonRight"
    engine::Ref<engine::SpriteRenderer> buttonLine;         // "ButtonLine"
    engine::Ref<engine::Object> buttonContainer;            // "ButtonContainer"

    // Each of the four sprites gets the colour (v, v, v), keeping its alpha.
    void SetBrightness(float brightness);
    void SetOpacity(float opacity) override;
    // Tail length in template units (the canvas size ratio divided out): the cap lies 4 x size from the
    // head at the view's scale of 4 x ratio.
    void SetSize(float size);
    // On the gradient materials of the head, the line and the cap ("_Color1To", "_Color2To").
    void SetTickColors(engine::Color color1, engine::Color color2);
    void SetTickPosition();

    void ResetValues() override;
    void InitValues() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void FindParts();
};
