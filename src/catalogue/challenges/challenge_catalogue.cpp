// The lookup from level variation to builder, its installation, and the development aid that sets fights
// up in a row.

#include "catalogue/challenges/challenge_catalogue.h"

#include <array>

#include "challenge/fight/level/rpg_iso_level_manager.h"
#include "engine/core/log.h"

namespace QUOR::Levels::RpgIsoFight {

namespace {

using Builder = std::shared_ptr<ChallengeDescriptor> (*)();
using C = ChallengeCatalogue;

// Challenge N at index N - 1.
constexpr std::array<Builder, 55> kBuilders = {
    &C::Challenge1,  &C::Challenge2,  &C::Challenge3,  &C::Challenge4,  &C::Challenge5,  &C::Challenge6,
    &C::Challenge7,  &C::Challenge8,  &C::Challenge9,  &C::Challenge10, &C::Challenge11, &C::Challenge12,
    &C::Challenge13, &C::Challenge14, &C::Challenge15, &C::Challenge16, &C::Challenge17, &C::Challenge18,
    &C::Challenge19, &C::Challenge20, &C::Challenge21, &C::Challenge22, &C::Challenge23, &C::Challenge24,
    &C::Challenge25, &C::Challenge26, &C::Challenge27, &C::Challenge28, &C::Challenge29, &C::Challenge30,
    &C::Challenge31, &C::Challenge32, &C::Challenge33, &C::Challenge34, &C::Challenge35, &C::Challenge36,
    &C::Challenge37, &C::Challenge38, &C::Challenge39, &C::Challenge40, &C::Challenge41, &C::Challenge42,
    &C::Challenge43, &C::Challenge44, &C::Challenge45, &C::Challenge46, &C::Challenge47, &C::Challenge48,
    &C::Challenge49, &C::Challenge50, &C::Challenge51, &C::Challenge52, &C::Challenge53, &C::Challenge54,
    &C::Challenge55,
};

constexpr int kFirstVariation = 5;  // challenge N is variation N + 4

}  // namespace

std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::GetChallengeDescriptor(int levelVariation) {
    // Turns the variation into a table index: 5 gives 0 and runs Challenge1, 59 gives 54 and runs
    // Challenge55. The index stays signed, so a variation below 5 goes negative and is refused
    // here, before the cast to size_t could turn it into a huge index.
    const int index = levelVariation - kFirstVariation;
    if (index < 0 || index >= static_cast<int>(kBuilders.size())) return nullptr;
    return kBuilders[static_cast<size_t>(index)]();
}

void ChallengeCatalogue::Install() {
    // Only the function's address is handed over; no builder runs until a lookup asks for its
    // challenge.
    ChallengeDescriptor::InstallLookup(&ChallengeCatalogue::GetChallengeDescriptor);
}

void ChallengeCatalogue::GenerateTestFightsForDebug(std::span<const FightDescriptor> fights) {
    // The level manager exists only with a fight scene, so the pointer is tested first; without
    // one the call logs a warning and sets nothing up.
    RpgIsoLevelManager* level = RpgIsoLevelManager::Instance();
    if (!level) {
        engine::Log::Warning("No fight scene to set the test fights up in");
        return;
    }
    for (size_t k = 0; k < fights.size(); ++k) {
        // Made afresh on each pass so that one fight's enemies don't pile up in the next. The
        // kinds keep their order from the descriptor, and the formation travels beside them: the
        // third fight (k = 2) stands at x = 5.
        std::vector<EnemyDescriptor> enemies;
        for (EnemyType type : fights[k].Enemies) enemies.emplace_back(type, 1);
        level->SetNextFight(enemies, {1.f + 2.f * static_cast<float>(k), 0, 0}, fights[k].Formation);
    }
}

}  // namespace QUOR::Levels::RpgIsoFight
