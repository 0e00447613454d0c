// The snow: a white knight leads, a mage backs, and the ice creatures fill any slot. Challenge 26 hides one
// fight of water creatures among the others.

#include "catalogue/challenges/challenge_builder.h"

namespace QUOR::Levels::RpgIsoFight {

using namespace ChallengeBuilder;

namespace {

EnemyPool SnowPool() {
    return {{EnemyType::KnightWhite, 10},
            {EnemyType::MageWhite, 20},
            {EnemyType::IceBlue, 0},
            {EnemyType::IcePink, 0}};
}

}  // namespace

// On balladcoolfish.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge26() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFightsWithOneKindFight(SnowPool(), EnemyType::Water);
    return descriptor;
}

// On naive.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge27() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(SnowPool());
    return descriptor;
}

// On settlers7.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge28() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(SnowPool());
    return descriptor;
}

// On keygen23.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge29() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(SnowPool());
    return descriptor;
}

// On mega23.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge30() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(SnowPool());
    return descriptor;
}

}  // namespace QUOR::Levels::RpgIsoFight
