#pragma once
// KSpriteCharacter: a script that drives one side-view character (CSpriteCharacter).
//
//     KSpriteCharacter::New(brevan).Walk(Direction4::Left, 3).Animation("Bow").Wait(1)
//         .Run(Direction4::Right, 6, 2).Stand(Direction4::Down);
//
// A walk or run lasts the distance over the character's walk or run speed and the speed factor (worked out
// when the step is written), plays the move's animation, slides the character in a straight line and
// stands it facing the same way at the end.

#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "gameplay/input/direction4.h"
#include "toolkit/script/kscript_ehanced.h"

namespace KestradToolbox {

class CSpriteCharacter;

class KSpriteCharacter : public KScriptEhanced<KSpriteCharacter> {
public:
    class WalkRunAction;
    class StandAction;
    class AnimationAction;
    class AnimationTriggerAction;

    KSpriteCharacter(Passkey key, CSpriteCharacter& character);

    // The base name and the character object's name in brackets.
    std::string Name() const override;

    KSpriteCharacter& Walk(Direction4 direction, float moveUnits, float speedFactor = 1);
    KSpriteCharacter& Run(Direction4 direction, float moveUnits, float speedFactor = 1);
    // Zero-length steps.
    KSpriteCharacter& Stand(Direction4 direction);
    KSpriteCharacter& Animation(int customIndex);
    KSpriteCharacter& Animation(std::string trigger);
    // Zero length: ends the earlier scripts of the same character.
    KSpriteCharacter& EndOthers();

    const engine::Ref<CSpriteCharacter> character;
};

class KSpriteCharacter::WalkRunAction : public KScript::KScriptAction {
public:
    WalkRunAction(CSpriteCharacter& character, float moveUnits, Direction4 direction, float speedFactor,
                  bool running);

    void Begin() override;
    void Update(float progressRatio) override;
    void End() override;

    engine::Ref<CSpriteCharacter> Character;
    float MoveUnits;
    Direction4 Direction;
    float SpeedFactor;
    engine::Vec3 startPosition{0};  // world, when the move begins
    bool isRunning;

private:
    bool begun_ = false;  // false when the move is ended before it began
};

class KSpriteCharacter::StandAction : public KScript::KScriptAction {
public:
    StandAction(CSpriteCharacter& character, Direction4 direction);
    void Begin() override;

    engine::Ref<CSpriteCharacter> Character;
    Direction4 Direction;
};

class KSpriteCharacter::AnimationAction : public KScript::KScriptAction {
public:
    AnimationAction(CSpriteCharacter& character, int customIndex);
    void Begin() override;

    engine::Ref<CSpriteCharacter> Character;
    int CustomIndex;
};

class KSpriteCharacter::AnimationTriggerAction : public KScript::KScriptAction {
public:
    AnimationTriggerAction(CSpriteCharacter& character, std::string trigger);
    void Begin() override;

    engine::Ref<CSpriteCharacter> Character;
    std::string Trigger;
};

}  // namespace KestradToolbox
