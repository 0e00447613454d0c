// The beach: classic enemies and beach goers, any of them in any slot. Challenge 9 hides one fight of water
// creatures among the others.

#include "catalogue/challenges/challenge_builder.h"

namespace QUOR::Levels::RpgIsoFight {

using namespace ChallengeBuilder;

namespace {

// The beach goers are listed three times each, so they come three times as often as each classic enemy.
EnemyPool BeachPool() {
    return {{EnemyType::ClassicWhite, 0}, {EnemyType::ClassicBrown, 0}, {EnemyType::ClassicBlack, 0},
            {EnemyType::BeachBlue, 0},    {EnemyType::BeachBlue, 0},    {EnemyType::BeachBlue, 0},
            {EnemyType::BeachGreen, 0},   {EnemyType::BeachGreen, 0},   {EnemyType::BeachGreen, 0}};
}

}  // namespace

// On overthesky.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge6() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(BeachPool());
    return descriptor;
}

// On major9.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge7() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(BeachPool());
    return descriptor;
}

// On keygen20.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge8() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(BeachPool());
    return descriptor;
}

// On ocean.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge9() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFightsWithOneKindFight(BeachPool(), EnemyType::Water);
    return descriptor;
}

// On fireworks.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge10() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(BeachPool());
    return descriptor;
}

}  // namespace QUOR::Levels::RpgIsoFight
