// Vozudud, its first three challenges, on the world's own enemies.

#include "catalogue/challenges/challenge_builder.h"

namespace QUOR::Levels::RpgIsoFight {

using namespace ChallengeBuilder;

// On starlighthome.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge51() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(VozududPool());
    return descriptor;
}

// On theforce.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge52() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(VozududPool());
    return descriptor;
}

// On callmeagain.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge53() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(VozududPool());
    return descriptor;
}

}  // namespace QUOR::Levels::RpgIsoFight
