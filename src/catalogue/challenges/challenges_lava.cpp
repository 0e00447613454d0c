// The lava fields: skeletons, an armoured knight and a mage. Challenges 19 and 20 hide one fight of fire
// creatures among the others.

#include "catalogue/challenges/challenge_builder.h"

namespace QUOR::Levels::RpgIsoFight {

using namespace ChallengeBuilder;

namespace {

EnemyPool LavaPool() {
    return {{EnemyType::Skeleton, 0}, {EnemyType::ArmoredWhite, 10}, {EnemyType::MageWhite, 20}};
}

}  // namespace

// On keygen21.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge16() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(LavaPool());
    return descriptor;
}

// On bandana.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge17() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(LavaPool());
    return descriptor;
}

// On capriccio.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge18() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(LavaPool());
    return descriptor;
}

// On bloodybeaks.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge19() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFightsWithOneKindFight(LavaPool(), EnemyType::Fire);
    return descriptor;
}

// On cobblesofhell.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge20() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFightsWithOneKindFight(LavaPool(), EnemyType::Fire);
    return descriptor;
}

}  // namespace QUOR::Levels::RpgIsoFight
