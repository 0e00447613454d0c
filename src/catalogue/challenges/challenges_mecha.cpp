// The mecha lab: five king challenges. Each fields the nine king fights, every king drawn from the three
// mecha kings, with 20 generated fights of mecha pilots and gas-mask troopers, all shuffled together.

#include "catalogue/challenges/challenge_builder.h"

namespace QUOR::Levels::RpgIsoFight {

using namespace ChallengeBuilder;

namespace {

// The pilots, each listed twice, in any slot; the gas-mask troopers in role 20.
EnemyPool MechaPool() {
    return {{EnemyType::MechaPilotBlue, 0}, {EnemyType::MechaPilotBlue, 0}, {EnemyType::MechaPilotRed, 0},
            {EnemyType::MechaPilotRed, 0},  {EnemyType::GazMaskModelA, 20}, {EnemyType::GazMaskModelB, 20}};
}

std::vector<FightDescriptor> MechaFights() {
    static constexpr EnemyType kLieutenants[] = {EnemyType::MechaPilotBlue, EnemyType::MechaPilotRed,
                                                 EnemyType::GazMaskModelA, EnemyType::GazMaskModelB};
    const ChallengeCatalogue::KingRule kings =
        std::vector{EnemyType::KingMechaBlue, EnemyType::KingMechaWhite, EnemyType::KingMechaRed};
    return ChallengeCatalogue::Shuffle(ChallengeCatalogue::Join(
        {ChallengeCatalogue::CreateKingFightSet(kLieutenants, kings), LogicalFights(MechaPool())}));
}

}  // namespace

// On gameovercity.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge46() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = MechaFights();
    return descriptor;
}

// On ststylemedley.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge47() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = MechaFights();
    return descriptor;
}

// On losatankar.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge48() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = MechaFights();
    return descriptor;
}

// On enemiescloser.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge49() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = MechaFights();
    return descriptor;
}

// On solitude.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge50() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = MechaFights();
    return descriptor;
}

}  // namespace QUOR::Levels::RpgIsoFight
