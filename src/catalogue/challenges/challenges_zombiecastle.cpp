// The zombie castle, before its king: gas-mask troopers, zombies and skeletons, any of them in any slot.

#include "catalogue/challenges/challenge_builder.h"

namespace QUOR::Levels::RpgIsoFight {

using namespace ChallengeBuilder;

namespace {

EnemyPool ZombieCastlePool() {
    return {{EnemyType::GazMaskModelA, 0},
            {EnemyType::GazMaskModelB, 0},
            {EnemyType::Zombie, 0},
            {EnemyType::Skeleton, 0}};
}

}  // namespace

// On ghostghost.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge31() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(ZombieCastlePool());
    return descriptor;
}

// On keygen22.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge32() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(ZombieCastlePool());
    return descriptor;
}

// On 8bitdojo.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge33() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(ZombieCastlePool());
    return descriptor;
}

// On keygen19.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge34() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(ZombieCastlePool());
    return descriptor;
}

}  // namespace QUOR::Levels::RpgIsoFight
