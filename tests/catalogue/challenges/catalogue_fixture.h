#pragma once
// An engine for the generator's size draws, and helpers that read a generated fight back.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "catalogue/challenges/challenge_catalogue.h"
#include "engine/core/engine.h"

namespace catalogue_testing {

using namespace QUOR::Levels::RpgIsoFight;
using Catalogue = ChallengeCatalogue;
using T = EnemyType;

inline size_t SlotCount(FightFormation formation) {
    return GetFormationPositions(formation).size();
}

inline std::set<EnemyType> KindsOf(const FightDescriptor& fight) {
    return {fight.Enemies.begin(), fight.Enemies.end()};
}

inline bool IsKing(EnemyType type) {
    return type == T::King || type == T::KingZombie || type == T::KingMechaWhite ||
           type == T::KingMechaBlue || type == T::KingMechaRed;
}

class CatalogueTest : public ::testing::Test {
protected:
    engine::Engine engine;
};

}  // namespace catalogue_testing
