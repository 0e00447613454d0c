#pragma once
// The desktop HUD of the player status: a health bar coloured from red to green, a fury bar, and the combo
// counter shown while the fury gauge is full. The phone build has its own HUD: there this component only
// registers itself and switches its object off.
//
// Its direct children: "Health Bar" (a sprite scaled along x), "Fury Bar" (scaled along x, with an
// animator), "Fury Mode" (an animator) and "Fury Count" (a text mesh).

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace engine {
class Animator;
class Object;
class TextMesh;
}  // namespace engine

class Status : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<Status>& m);

    // The scene's HUD, found on first use (the phone one registers itself before it switches off); nullptr
    // when the scene has none.
    static Status* Instance();

    engine::Ref<engine::Object> healthBar;
    engine::Ref<engine::Object> furyBar;
    engine::Ref<engine::Animator> furyBarAnimator;
    engine::Ref<engine::Animator> furyModeAnimator;
    engine::Ref<engine::TextMesh> furyCount;
    float defaultPosition = 0;  // its local height when started

    // 0..1: the health bar's horizontal scale; 1 without a bar.
    float HealthPercentage() const;
    // Scales the bar and colours it by hue v / 3 (red empty, yellow half, green full).
    void SetHealthPercentage(float value);
    // 0..1: the fury bar's horizontal scale; 0 without a bar.
    float FuryPercentage() const;
    // Scales the bar; at 1 the animators' "Fury" is set and the combo count shows.
    void SetFuryPercentage(float value);

    // Story mode only: slides up out of view over `length` seconds.
    void Hide(float length);
    // Slides back to its place.
    void Show(float length);

    // Takes the named children and starts from full health and an empty gauge (what Start does on the
    // desktop build).
    void BindParts();

protected:
    void Start() override;
    void Update() override;
};
