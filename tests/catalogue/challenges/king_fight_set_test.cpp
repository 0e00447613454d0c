// The nine king fights: their formations, one king on its slot in each, lieutenants that share a roster
// entry standing alike, and the two king rules.

#include "catalogue_fixture.h"

namespace catalogue_testing {
namespace {

using F = FightFormation;

// One row per fight, matched by position: kRows[f] describes the fight at index f, so the order of
// the rows is checked as well.
struct Row {
    FightFormation formation;
    size_t kingSlot;
    // Groups of slots that must hold equal kinds. A slot in no group and not the king's, such as
    // slot 2 of E4T, may hold any lieutenant.
    std::vector<std::vector<size_t>> alike;  // slots that name one roster entry
};

const Row kRows[] = {
    {F::E3Classic, 2, {{0, 1}}},
    {F::E4T, 3, {{0, 1}}},
    {F::E4TInvert, 2, {{1, 3}}},
    {F::E4DickInvert, 3, {{0, 1}}},
    {F::E5Classic, 3, {{0, 1}, {2, 4}}},
    {F::E5VInvert, 4, {{0, 1}, {2, 3}}},
    {F::E5UInvert, 3, {{0, 1}, {2, 4}}},
    {F::E6Pyramid, 5, {{0, 1, 2}, {3, 4}}},
    {F::E6PyramidInvert, 4, {{1, 2}, {3, 5}}},
};

// Shares no kind with the kings of the test below, so a king outside its slot fails the lieutenant
// check.
constexpr EnemyType kLieutenants[] = {T::MechaPilotBlue, T::MechaPilotRed, T::GazMaskModelA,
                                      T::GazMaskModelB};

TEST(KingFightSet, NineFormationsEachWithOneKingOnItsSlotAndLieutenantsSharingTheirEntries) {
    const std::vector kings{T::KingMechaBlue, T::KingMechaWhite, T::KingMechaRed};
    std::set<EnemyType> kingsSeen;
    bool entriesDiffer = false;
    // Kings and lieutenants are drawn, so a single read proves little. The layout must hold in
    // each of the 100 reads, while the two findings after the loop need to appear only somewhere
    // among them.
    for (int read = 0; read < 100; ++read) {
        const auto fights = Catalogue::CreateKingFightSet(kLieutenants, kings);
        // Guards kRows[f] below, which a longer list would read past its end.
        ASSERT_EQ(fights.size(), std::size(kRows));
        for (size_t f = 0; f < fights.size(); ++f) {
            const FightDescriptor& fight = fights[f];
            const Row& row = kRows[f];
            ASSERT_EQ(fight.Formation, row.formation) << "fight " << f + 1;
            ASSERT_EQ(fight.Enemies.size(), SlotCount(row.formation)) << "fight " << f + 1;
            for (size_t slot = 0; slot < fight.Enemies.size(); ++slot) {
                const EnemyType type = fight.Enemies[slot];
                if (slot == row.kingSlot) {
                    EXPECT_TRUE(std::ranges::find(kings, type) != kings.end()) << ToString(type);
                    kingsSeen.insert(type);
                } else {
                    EXPECT_TRUE(std::ranges::find(kLieutenants, type) != std::end(kLieutenants))
                        << ToString(type);
                }
            }
            // Compares each slot with the first of its group, so for {0, 1, 2} all three must
            // agree. Different groups may still happen to hold the same kind.
            for (const auto& slots : row.alike)
                for (size_t slot : slots)
                    EXPECT_EQ(fight.Enemies[slot], fight.Enemies[slots.front()])
                        << "fight " << f + 1 << " slot " << slot;
        }
        // Fight 1's pair and fight 2's pair name different entries.
        entriesDiffer |= fights[0].Enemies[0] != fights[1].Enemies[0];
    }
    EXPECT_EQ(kingsSeen.size(), kings.size()) << "each fight draws its king";
    EXPECT_TRUE(entriesDiffer) << "the roster's entries are drawn one by one";
}

TEST(KingFightSet, AFixedKingLeadsEveryFight) {
    constexpr EnemyType lieutenants[] = {T::Zombie, T::Skeleton};
    // Passes one king where the test above passes a list, so there is no king to draw and a single
    // read is enough.
    const auto fights = Catalogue::CreateKingFightSet(lieutenants, T::KingZombie);
    ASSERT_EQ(fights.size(), 9u);
    for (size_t f = 0; f < fights.size(); ++f) {
        EXPECT_EQ(fights[f].Enemies[kRows[f].kingSlot], T::KingZombie) << "fight " << f + 1;
        // Together with the slot check this rules out a second king among the lieutenants.
        EXPECT_EQ(std::ranges::count_if(fights[f].Enemies, IsKing), 1) << "fight " << f + 1;
    }
}

}  // namespace
}  // namespace catalogue_testing
