// The sewers: the classic enemies in role 20 and green punks (listed twice) and gas-mask troopers in any
// slot.

#include "catalogue/challenges/challenge_builder.h"

namespace QUOR::Levels::RpgIsoFight {

using namespace ChallengeBuilder;

namespace {

EnemyPool SewerPool() {
    return {{EnemyType::ClassicBlack, 20}, {EnemyType::ClassicBrown, 20}, {EnemyType::ClassicWhite, 20},
            {EnemyType::PunkGreen, 0},     {EnemyType::PunkGreen, 0},     {EnemyType::GazMaskModelA, 0},
            {EnemyType::GazMaskModelB, 0}};
}

}  // namespace

// On datasalen.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge36() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(SewerPool());
    return descriptor;
}

// On isocity.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge37() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(SewerPool());
    return descriptor;
}

// On blackhattower.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge38() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(SewerPool());
    return descriptor;
}

// On lobsterloser.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge39() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(SewerPool());
    return descriptor;
}

// On veltrane.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge40() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(SewerPool());
    return descriptor;
}

}  // namespace QUOR::Levels::RpgIsoFight
