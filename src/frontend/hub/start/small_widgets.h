#pragma once
// Small widgets of the start screen: the version label, an object shown only to players the game has
// taken against, and a button prompt drawn in the icon family of the input in use.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace engine {
class SpriteRenderer;
class Text;
struct Sprite;
}  // namespace engine

namespace QUOR::Menus::ChallengeMode {

// "v1.2.18": "v" and the game version, on the text of its object.
class ShowVersion : public engine::Component {
public:
    engine::Ref<engine::Text> text;

protected:
    void Awake() override;
    void Start() override;
};

// Its object stays active only while the current game save's DorvHatesYou flag is set.
class ShowIfDorvHatesYou : public engine::Component {
protected:
    void Awake() override;
};

// The sprite of its object's renderer follows Actions::SkinToDisplay(); a family outside the five leaves it.
class SpriteActionButton : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<SpriteActionButton>& m);

    // Scene settings, one icon per family (the abstract Switch icon is not used).
    const engine::Sprite* playstationButtonIcon = nullptr;
    const engine::Sprite* xboxButtonIcon = nullptr;
    const engine::Sprite* mobileIcon = nullptr;
    const engine::Sprite* pcIcon = nullptr;
    const engine::Sprite* switchConcreteIcon = nullptr;
    const engine::Sprite* switchAbstractIcon = nullptr;
    engine::Ref<engine::SpriteRenderer> buttonSprite;  // the renderer on the same object

    void UpdateSprite();

protected:
    void Awake() override;
    void Update() override { UpdateSprite(); }
};

}  // namespace QUOR::Menus::ChallengeMode
