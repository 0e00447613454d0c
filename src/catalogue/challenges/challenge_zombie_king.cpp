// The zombie castle's king: nine king fights led by the zombie king, with zombies and skeletons for
// lieutenants, and no other fight.

#include "catalogue/challenges/challenge_builder.h"

namespace QUOR::Levels::RpgIsoFight {

using namespace ChallengeBuilder;

// On nefariouscrown.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge35() {
    static constexpr EnemyType kLieutenants[] = {EnemyType::Zombie, EnemyType::Skeleton};
    auto descriptor = NewDescriptor();
    descriptor->SpecialEffects = EffectList{};
    descriptor->FightDescriptors = Shuffle(CreateKingFightSet(kLieutenants, EnemyType::KingZombie));
    return descriptor;
}

}  // namespace QUOR::Levels::RpgIsoFight
