/*
 * Keeps one process-wide lookup function and passes descriptor requests on to it, once the
 * variation has passed the range check.
 */
#include "challenge/fight/level/challenge_descriptor.h"

#include <utility>

namespace QUOR::Levels::RpgIsoFight {

namespace {
// The function-local static is constructed on first use, so an install made during static
// initialisation already finds it.
ChallengeDescriptor::Lookup& InstalledLookup() {
    static ChallengeDescriptor::Lookup lookup;
    return lookup;
}
}  // namespace

std::shared_ptr<ChallengeDescriptor> ChallengeDescriptor::GetChallengeDescriptor(int levelVariation) {
    constexpr int kFirstChallenge = 5, kLastChallenge = 59;
    const Lookup& lookup = InstalledLookup();
    if (!lookup || levelVariation < kFirstChallenge || levelVariation > kLastChallenge) return nullptr;
    return lookup(levelVariation);
}

void ChallengeDescriptor::InstallLookup(Lookup lookup) {
    InstalledLookup() = std::move(lookup);
}

}  // namespace QUOR::Levels::RpgIsoFight
