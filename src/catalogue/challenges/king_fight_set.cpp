// The nine king fights of the boss challenges: fixed formations, one king each, lieutenants read from a
// roster drawn once per set, so that slots naming the same roster entry hold the same kind.

#include <array>

#include "catalogue/challenges/challenge_catalogue.h"
#include "toolkit/base/extensions.h"

namespace QUOR::Levels::RpgIsoFight {

namespace {

constexpr int kKing = -1;
constexpr int kRosterSize = 20;  // entries 18 and 19 are drawn and never stand in a fight

struct KingFight {
    FightFormation formation;
    std::vector<int> slots;  // a roster entry per slot, kKing for the king's
};

const std::array<KingFight, 9>& KingFights() {
    using F = FightFormation;
    static const std::array<KingFight, 9> fights{{
        {F::E3Classic, {0, 0, kKing}},
        {F::E4T, {1, 1, 2, kKing}},
        {F::E4TInvert, {3, 4, kKing, 4}},
        {F::E4DickInvert, {5, 5, 6, kKing}},
        {F::E5Classic, {7, 7, 8, kKing, 8}},
        {F::E5VInvert, {9, 9, 10, 10, kKing}},
        {F::E5UInvert, {11, 11, 12, kKing, 12}},
        {F::E6Pyramid, {13, 13, 13, 14, 14, kKing}},
        {F::E6PyramidInvert, {15, 16, 16, 17, kKing, 17}},
    }};
    return fights;
}

}  // namespace

std::vector<FightDescriptor> ChallengeCatalogue::CreateKingFightSet(std::span<const EnemyType> lieutenants,
                                                                    const KingRule& king) {
    std::vector<EnemyType> roster;
    roster.reserve(kRosterSize);
    for (int i = 0; i < kRosterSize; ++i) roster.push_back(CollectionsExtensions::GetRandom(lieutenants));

    std::vector<FightDescriptor> fights;
    fights.reserve(KingFights().size());
    for (const KingFight& fight : KingFights()) {
        const EnemyType fightKing =
            std::holds_alternative<EnemyType>(king)
                ? std::get<EnemyType>(king)
                : CollectionsExtensions::GetRandom(std::get<std::vector<EnemyType>>(king));
        std::vector<EnemyType> enemies;
        enemies.reserve(fight.slots.size());
        for (int slot : fight.slots)
            enemies.push_back(slot == kKing ? fightKing : roster[static_cast<size_t>(slot)]);
        fights.emplace_back(std::move(enemies), fight.formation);
    }
    return fights;
}

}  // namespace QUOR::Levels::RpgIsoFight
