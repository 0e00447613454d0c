#pragma once
// One challenge level as the catalogue describes it: the fights from which the heroes' encounters are
// drawn and the special effects that run while its song plays.
//
// The catalogue sits above the fights, so it installs its lookup here at start-up; the level manager
// only calls GetChallengeDescriptor.

#include <functional>
#include <memory>
#include <vector>

#include "challenge/types/fight_types.h"

class SpecialEffectBase;

namespace QUOR::Levels::RpgIsoFight {

class ChallengeDescriptor {
public:
    // Never empty when a builder returns it; each entry has one enemy per slot of its formation.
    std::vector<FightDescriptor> FightDescriptors;
    // In scheduling order.
    std::vector<std::shared_ptr<SpecialEffectBase>> SpecialEffects;

    using Lookup = std::function<std::shared_ptr<ChallengeDescriptor>(int levelVariation)>;

    // A new descriptor of the challenge that the variation names (5..59), built anew on every call;
    // nullptr for any other variation, or while no catalogue is installed.
    static std::shared_ptr<ChallengeDescriptor> GetChallengeDescriptor(int levelVariation);
    // Installs the catalogue's lookup (an empty function removes it).
    static void InstallLookup(Lookup lookup);
};

}  // namespace QUOR::Levels::RpgIsoFight
