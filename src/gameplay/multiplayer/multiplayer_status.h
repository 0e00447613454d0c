#pragma once
// A local-multiplayer player's status face: the character the player picked, flashed in the colour of each
// of the player's judgements (black and shaken for a Miss, red for a Bad, blue for a Cool, green for a
// Perfect), squeezed while the player holds a rhythm input, and set burning by its background while the
// shared fury gauge is full. A face whose slot of the roster is empty is hidden and does nothing.
//
// Its object holds the shaker; below it, the first animator is the background's and the sprite renderer
// of the object named "Face" is the face.

#include "data/stats/tick_validation.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "gameplay/multiplayer/character_sprite.h"
#include "toolkit/base/members.h"

namespace engine {
class Animator;
}
namespace KestradToolbox {
class GameObjectShaker2D;
}

class MultiplayerStatus : public CharacterSprite {
public:
    static constexpr const char* FaceObjectName = "Face";
    static constexpr float FlashSeconds = 0.3f;
    static constexpr float MissShake = 0.05f;  // world units of the shake a Miss starts
    static constexpr float PressedScale = 0.9f;

    static void DeclareMembers(KestradToolbox::Members<MultiplayerStatus>& m);

    int playerIndex = 0;  // the roster slot shown
    engine::Ref<KestradToolbox::GameObjectShaker2D> shaker;
    float alphaValue = 1;  // the face's alpha as the scene set it
    engine::Ref<engine::Animator> backgroundAnimator;

    int PlayerIndex() const { return playerIndex; }
    // The player's judgement of a tick, or a Miss for a tick judged before the player played it.
    void ValidationEffect(TickValidation validation);

    // The face renderer's colour ("FaceColor" for the flashes).
    engine::Color FaceColor() const;
    void SetFaceColor(engine::Color color);

protected:
    void Start() override;
    void Update() override;

private:
    // The roster's player in the slot shown; nullptr for an empty slot.
    const MultiplayerData::PlayerIdentity* Identity() const;
};
