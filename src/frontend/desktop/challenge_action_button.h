#pragma once
// A blinking button prompt (dark for half a second, lit for a second) whose icon follows the family of the
// controls in use. Phones have none: it deactivates its object when the game is the phone version.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace engine {
class UiImage;
struct Sprite;
}  // namespace engine

namespace QUOR::Menus::ChallengeMode {

class ChallengeActionButton : public engine::Component {
public:
    static constexpr float Period = 1.5f;  // seconds
    static constexpr float Dark = 0.5f;    // seconds dark at the start of each period

    static void DeclareMembers(KestradToolbox::Members<ChallengeActionButton>& m);

    // Scene settings: one icon per family (the abstract Switch one is never shown).
    const engine::Sprite* xboxButtonIcon = nullptr;
    const engine::Sprite* playstationButtonIcon = nullptr;
    const engine::Sprite* pcIcon = nullptr;
    const engine::Sprite* mobileIcon = nullptr;
    const engine::Sprite* switchConcreteIcon = nullptr;
    const engine::Sprite* switchAbstractIcon = nullptr;

    engine::Ref<engine::UiImage> buttonSprite;  // on the button's own object

    // Lit `secondsSinceLoad` into the scene.
    static bool LitAt(double secondsSinceLoad);

protected:
    void Awake() override;
    void Start() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();
    double loadedAt = 0;  // scene seconds when the button was made, with its scene
};

}  // namespace QUOR::Menus::ChallengeMode
