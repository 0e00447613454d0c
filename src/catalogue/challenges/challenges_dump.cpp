// The dump: the classic enemies in role 20, an armoured knight in role 10, green punks (listed twice) and a
// gangster in any slot.

#include "catalogue/challenges/challenge_builder.h"

namespace QUOR::Levels::RpgIsoFight {

using namespace ChallengeBuilder;

namespace {

EnemyPool DumpPool() {
    return {{EnemyType::ClassicBlack, 20}, {EnemyType::ClassicBrown, 20}, {EnemyType::ClassicWhite, 20},
            {EnemyType::PunkGreen, 0},     {EnemyType::PunkGreen, 0},     {EnemyType::ArmoredWhite, 10},
            {EnemyType::Gangsta, 0}};
}

}  // namespace

// On powerwithouttheprice.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge41() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(DumpPool());
    return descriptor;
}

// On hundreddollar.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge42() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(DumpPool());
    return descriptor;
}

// On makingmusic.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge43() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(DumpPool());
    return descriptor;
}

// On lovesong.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge44() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(DumpPool());
    return descriptor;
}

// On badtelevision.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge45() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(DumpPool());
    return descriptor;
}

}  // namespace QUOR::Levels::RpgIsoFight
