// The cave: skeletons for the most part, led by an armoured knight and backed by mages.

#include "catalogue/challenges/challenge_builder.h"

namespace QUOR::Levels::RpgIsoFight {

using namespace ChallengeBuilder;

namespace {

// Skeletons four times over and a black classic enemy in any slot, the knight in role 10, two mages in
// role 20.
EnemyPool CavePool() {
    return {{EnemyType::Skeleton, 0},   {EnemyType::Skeleton, 0},     {EnemyType::Skeleton, 0},
            {EnemyType::Skeleton, 0},   {EnemyType::ClassicBlack, 0}, {EnemyType::ArmoredWhite, 10},
            {EnemyType::MageWhite, 20}, {EnemyType::MageWhite, 20}};
}

}  // namespace

// On korobeiniki.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge11() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(CavePool());
    return descriptor;
}

// On megalonaan.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge12() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(CavePool());
    return descriptor;
}

// On kurakura.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge13() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(CavePool());
    return descriptor;
}

// On watermelons.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge14() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(CavePool());
    return descriptor;
}

// On orvexcracktro4.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge15() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(CavePool());
    return descriptor;
}

}  // namespace QUOR::Levels::RpgIsoFight
