// Vozudud, the last two challenges of the game, on the world's own enemies.

#include "catalogue/challenges/challenge_builder.h"

namespace QUOR::Levels::RpgIsoFight {

using namespace ChallengeBuilder;

// On cosmology.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge54() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(VozududPool());
    return descriptor;
}

// On hyperfemaleninja.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge55() {
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = LogicalFights(VozududPool());
    return descriptor;
}

}  // namespace QUOR::Levels::RpgIsoFight
