// The countryside: nude and armoured knights lead the classic enemies. Challenge 2 fields the elements
// instead, and challenges 4 and 5 hide one fight of grass creatures among the others.

#include "catalogue/challenges/challenge_builder.h"

namespace QUOR::Levels::RpgIsoFight {

using namespace ChallengeBuilder;

namespace {

// Knights in role 10, the classic enemies in role 20: generated fights mix both groups.
EnemyPool CountrysidePool() {
    return {{EnemyType::KnightNudeWhite, 10}, {EnemyType::KnightNudeBrown, 10},
            {EnemyType::ArmoredWhite, 10},    {EnemyType::ClassicWhite, 20},
            {EnemyType::ClassicBrown, 20},    {EnemyType::ClassicBlack, 20}};
}

// The three elements, any of them in any slot.
EnemyPool ElementsPool() {
    return {{EnemyType::Grass, 0}, {EnemyType::Water, 0}, {EnemyType::Fire, 0}};
}

}  // namespace

// On runningthroughfields.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge1() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(CountrysidePool());
    return descriptor;
}

// On matriarchy.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge2() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(ElementsPool());
    return descriptor;
}

// On magicalflute.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge3() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(CountrysidePool());
    return descriptor;
}

// On iamready.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge4() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFightsWithOneKindFight(CountrysidePool(), EnemyType::Grass);
    return descriptor;
}

// On yourewelcome.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge5() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFightsWithOneKindFight(CountrysidePool(), EnemyType::Grass);
    return descriptor;
}

}  // namespace QUOR::Levels::RpgIsoFight
