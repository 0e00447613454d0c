#pragma once
// The dancing cameo: a little figure over the playfield that plays one of its dances while the effect
// runs. It is placed relative to the playfield canvas (in canvas sizes), so it follows the canvas when the
// canvas moves; with end parameters its place, opacity, turn and size glide by the blend.
//
// The figure is the packaged template "QuilloEffect": a sprite renderer and an animator whose integer
// parameter "dance" picks the dance.

#include <optional>
#include <string_view>

#include "effects/special/special_effect_base.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
class Object;
class SpriteRenderer;
}  // namespace engine

class QuilloSpecialEffect : public SpecialEffectBase {
public:
    struct QuilloParameters {
        // Note the order: the constructor takes the size before the turn and the opacity.
        QuilloParameters(engine::Vec2 positionOnCanvas, float size = 4, float rotation = 0, float opacity = 1)
            : PositionOnCanvas(positionOnCanvas), Opacity(opacity), Rotation(rotation), Size(size) {}

        engine::Vec2 PositionOnCanvas;  // from the canvas's position, x in canvas widths, y in heights
        float Opacity;                  // 0..1
        float Rotation;                 // degrees about the view axis
        float Size;                     // uniform scale

        bool operator==(const QuilloParameters&) const = default;
    };

    static constexpr const char* TemplateName = "QuilloEffect";
    static constexpr const char* DanceParameter = "dance";
    // The dances are drawn for this tempo; the cameo plays them at the song's.
    static constexpr float DanceBpm = 120;

    QuilloSpecialEffect(int dance, QuilloParameters start, QuilloParameters end)
        : Start(start), End(end), Dance(dance) {}
    // A cameo that stays where it is put.
    QuilloSpecialEffect(int dance, QuilloParameters parameters) : Start(parameters), Dance(dance) {}

    QuilloParameters Start;
    std::optional<QuilloParameters> End;
    int Dance;  // the animator's "dance"

    std::string_view Name() const override { return "QuilloSpecialEffect"; }
    void StartEffect() override;
    void UpdateEffect() override;
    void StopEffect() override;

    // Freezes the dance while the game is paused or the player is dead.
    void PauseEffect() override;
    void UnpauseEffect() override;

    // Fills an empty object with the template "QuilloEffect": the figure's sprite and its animator.
    static void BuildTemplate(engine::Object& object);

private:
    void ApplyValues();
    // The dance at the song's tempo, or frozen while paused.
    void KeepTempo();

    engine::Ref<engine::Object> quillo;
    engine::Ref<engine::SpriteRenderer> quilloRenderer;
    engine::Ref<engine::Animator> quilloAnimator;
    bool paused_ = false;
};
