// The desert: skeletons, the three desert raiders and a gangster, any of them in any slot.

#include "catalogue/challenges/challenge_builder.h"

namespace QUOR::Levels::RpgIsoFight {

using namespace ChallengeBuilder;

namespace {

EnemyPool DesertPool() {
    return {{EnemyType::Skeleton, 0},
            {EnemyType::DesertBlack, 0},
            {EnemyType::DesertBrown, 0},
            {EnemyType::DesertWhite, 0},
            {EnemyType::Gangsta, 0}};
}

}  // namespace

// On marmite.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge21() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(DesertPool());
    return descriptor;
}

// On godotvalley.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge22() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(DesertPool());
    return descriptor;
}

// On tolvane.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge23() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(DesertPool());
    return descriptor;
}

// On runforjoy.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge24() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(DesertPool());
    return descriptor;
}

// On talvio.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge25() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(DesertPool());
    return descriptor;
}

}  // namespace QUOR::Levels::RpgIsoFight
