#pragma once
// KIsoCharacter: a script that drives one isometric character (CIsoCharacter) from grid cell to grid cell.
//
//     KIsoCharacter::New(zadd).SetPosition({0, 0}).Run({2, 0}).Stand(Direction8::DownLeft)
//         .Animation(KIsoCharacter::Zadd::SearchDoor).Wait(2).Animation(0);
//
// A run turns the character towards its target cell, plays its running status for a time proportional to
// the distance (the character's run speed over the speed factor, in the sequencer's unit) and stands it
// idle when it arrives. Animation codes are values of the animator integer "Status"; the three nested
// enumerations name those of particular characters, and any other integer may be used too.

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "toolkit/script/kscript_ehanced.h"
#include "toolkit/story/scripts/direction8.h"

class CIsoCharacter;

namespace KestradToolbox {

class KIsoCharacter : public KScriptEhanced<KIsoCharacter> {
public:
    class IsoMoveAction;
    class IsoStandAction;
    class SetOrderAction;

    enum class Zadd {
        BuildUp = 10,
        BuildDown = 11,
        SearchCarHeadUp = 20,
        SearchCarHeadDown = 21,
        SearchDoor = 30,
        SearchTrash = 40,
        Catch = 50,
        PullBridgeUp = 60,
    };
    enum class Pelk {
        Catch = 10,
        CatchIddle = 11,
        HitWait = 20,
        Hit = 21,
        HitSecondWait = 22,
        HitSecond = 23
    };
    enum class Potato { Hit = 10, ShootOne = 20, ShootThree = 22, Grid = 30 };

    KIsoCharacter(Passkey key, CIsoCharacter& character);

    // Runs to the grid cell `to`.
    KIsoCharacter& Run(engine::Vec2 to, float speedFactor = 1);
    // Zero length: the character's world position := that of the grid cell `to` (z 0).
    KIsoCharacter& SetPosition(engine::Vec2 to);
    // Zero length: faces `direction`, idle.
    KIsoCharacter& Stand(Direction8 direction);
    // Zero length: the sprite's sorting order.
    KIsoCharacter& Order(int orderInLayer);
    // Zero length: "Status" := animation.
    KIsoCharacter& Animation(int animation);
    KIsoCharacter& Animation(Zadd animation) { return Animation(static_cast<int>(animation)); }
    KIsoCharacter& Animation(Pelk animation) { return Animation(static_cast<int>(animation)); }
    KIsoCharacter& Animation(Potato animation) { return Animation(static_cast<int>(animation)); }

    const engine::Ref<CIsoCharacter> character;
};

class KIsoCharacter::IsoMoveAction : public KScript::KScriptAction {
public:
    IsoMoveAction(CIsoCharacter& character, engine::Vec2 to, float speedFactor);

    void Begin() override;
    void Update(float progressRatio) override;
    void End() override;

    engine::Ref<CIsoCharacter> Character;
    engine::Vec2 To;  // grid cell
    float SpeedFactor;
    engine::Vec3 fromPosition{0};  // world, when the run begins
    engine::Vec3 toPosition{0};

private:
    bool begun_ = false;  // false when the run is ended before it began
};

class KIsoCharacter::IsoStandAction : public KScript::KScriptAction {
public:
    IsoStandAction(CIsoCharacter& character, Direction8 direction);
    void Begin() override;

    engine::Ref<CIsoCharacter> Character;
    Direction8 Direction;
};

class KIsoCharacter::SetOrderAction : public KScript::KScriptAction {
public:
    SetOrderAction(CIsoCharacter& character, int order);
    void Begin() override;

    engine::Ref<CIsoCharacter> Character;
    int Order;
};

}  // namespace KestradToolbox
