#pragma once
// The chicken and the effect-icon row of the map's validate animation on the desktop.

#include <vector>

#include "engine/core/ref.h"
#include "frontend/hub/map/map_validation_cast.h"
#include "toolkit/base/members.h"

namespace engine {
class Animator;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace QUOR::Menus::ChallengeMode {

// The enemy chicken that faces the hero marker: invisible (colour (0, 0, 0, 0)) from its start until the
// animation fades it in. Its animator takes the integer "Status" and the trigger "Attack".
class ChickenSelecter : public ValidationChicken {
public:
    static void DeclareMembers(KestradToolbox::Members<ChickenSelecter>& m);
    static ChickenSelecter* Instance();

    engine::SpriteRenderer* SpriteRenderer() const override { return spriteRenderer.Get(); }
    void SetSpriteRenderer(engine::SpriteRenderer* renderer) { spriteRenderer = renderer; }
    int Status() const;
    void SetStatus(int status);
    void Attack() override;

protected:
    void Start() override;

private:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::Animator> animator;
};

// A row of effect icons, centred on the row's parent: each icon pops in (fades in from black and drops
// 0.1 units into place over 0.4 s), one every 0.2 s. The icons are the sprite renderers on the object and
// below it, inactive ones included, in hierarchy order; each is drawn 4 times its sprite's size.
class EffectIcons : public ValidationIcons {
public:
    static constexpr float SpaceBetween = 0.1f;  // local units between two icons
    static constexpr float IconScale = 4;
    static constexpr float Drop = 0.1f;
    static constexpr float PopLength = 0.4f;
    static constexpr float PopStep = 0.2f;

    static void DeclareMembers(KestradToolbox::Members<EffectIcons>& m);
    static EffectIcons* Instance();

    // More sprites than icons: the first ones only.
    void SetIcons(const std::vector<const engine::Sprite*>* sprites, float appearDelay) override;

    std::vector<engine::Ref<engine::SpriteRenderer>> icons;

protected:
    void Start() override;
};

}  // namespace QUOR::Menus::ChallengeMode
