// The logical fight generator: its tables, the size rule, the filling of slots by role pattern and pool,
// its failures, and the shuffle of joined lists.

#include <map>
#include <numeric>
#include <stdexcept>

#include "catalogue_fixture.h"

namespace catalogue_testing {
namespace {

using Pool = Catalogue::EnemyPool;

// Whether some role pattern of the fight's formation explains it: the slots of one pattern value hold one
// kind, and each slot holds a kind of a pool entry that may fill it.
bool FollowsAPattern(const FightDescriptor& fight, const Pool& pool) {
    for (const auto& pattern : Catalogue::GetFormationAlternatives(fight.Formation)) {
        // A pattern of another length cannot explain the fight, and skipping it keeps the two
        // indexes below in range.
        if (pattern.size() != fight.Enemies.size()) continue;
        bool explained = true;
        for (size_t i = 0; i < pattern.size() && explained; ++i) {
            const int value = pattern[i];
            // Integer division drops the last digit, so 11 looks for entries of role 10 and 21 for
            // entries of role 20. A slot of value 0 takes any entry, and an entry of role 0 fits
            // any slot.
            explained = std::any_of(pool.begin(), pool.end(), [&](const Catalogue::EnemyRole& entry) {
                return entry.type == fight.Enemies[i] &&
                       (value == 0 || entry.role == 0 || entry.role == value / 10 * 10);
            });
            // Slots of equal value must match, those of value 0 included. With {10, 10, 10, 20,
            // 21} the first three hold one kind, while the last two may differ although both draw
            // from group 20.
            for (size_t j = 0; j < i; ++j)
                if (pattern[j] == value && fight.Enemies[j] != fight.Enemies[i]) explained = false;
        }
        if (explained) return true;
    }
    return false;
}

TEST(FightTables, EveryFormationHasOneSizeAndPatternsOfItsSlotCount) {
    // The set spans all sizes, so a formation listed under two sizes is caught too. With the count
    // checked after the loop, each formation belongs to exactly one size.
    std::set<FightFormation> listed;
    for (int size = 1; size <= 8; ++size)
        for (FightFormation formation : Catalogue::GetFormations(size)) {
            EXPECT_EQ(SlotCount(formation), static_cast<size_t>(size)) << ToString(formation);
            EXPECT_TRUE(listed.insert(formation).second) << ToString(formation) << " listed twice";
        }
    EXPECT_EQ(listed.size(), static_cast<size_t>(kFightFormationCount));

    // Walks the formations by number, which relies on their values running from 0 to
    // kFightFormationCount - 1 without a gap.
    for (int value = 0; value < kFightFormationCount; ++value) {
        const auto formation = static_cast<FightFormation>(value);
        const auto patterns = Catalogue::GetFormationAlternatives(formation);
        EXPECT_FALSE(patterns.empty()) << ToString(formation);
        for (const auto& pattern : patterns) {
            EXPECT_EQ(pattern.size(), SlotCount(formation)) << ToString(formation);
            for (int role : pattern)
                EXPECT_TRUE(role == 0 || role == 10 || role == 11 || role == 20 || role == 21) << role;
        }
    }
    // Asking for the list of an unknown size gives an empty one, whereas drawing a formation of
    // such a size throws, as there is nothing to draw from.
    for (int size : {-1, 0, 9}) EXPECT_TRUE(Catalogue::GetFormations(size).empty()) << size;
    // Each value below kFightFormationCount was just shown to have patterns, so 33 passes only
    // because it lies outside that range.
    EXPECT_TRUE(Catalogue::GetFormationAlternatives(static_cast<FightFormation>(33)).empty());
    EXPECT_THROW(Catalogue::GetRandomFormation(9), std::out_of_range);

    // A few rows as they stand, draw order included.
    EXPECT_EQ(Catalogue::GetFormations(3).front(), FightFormation::E3AntiSlash);
    EXPECT_EQ(Catalogue::GetFormations(8),
              (std::vector{FightFormation::E8Classic, FightFormation::E8Square}));
    EXPECT_EQ(Catalogue::GetFormationAlternatives(FightFormation::E5U),
              (std::vector<std::vector<int32_t>>{
                  {10, 10, 10, 20, 20}, {10, 10, 10, 20, 21}, {11, 10, 11, 20, 20}}));
    EXPECT_EQ(Catalogue::GetFormationAlternatives(FightFormation::E3Column),
              Catalogue::GetFormationAlternatives(FightFormation::E3AntiSlash));
}

TEST_F(CatalogueTest, TheSizeRuleGrowsAFightFromThreeToAtMostEight) {
    // One entry of role 0 can fill any slot, so no draw fails for want of a kind and only the size
    // varies.
    const Pool pool{{T::Skeleton, 0}};
    for (int i = 0; i < 200; ++i) {
        // A chance of 0 or less never adds an enemy to the first three, and one above 1 adds them
        // until the cap of 8 stops it.
        EXPECT_EQ(Catalogue::CreateLogicalFightDescriptor(pool, 0).Enemies.size(), 3u);
        EXPECT_EQ(Catalogue::CreateLogicalFightDescriptor(pool, -1).Enemies.size(), 3u);
        EXPECT_EQ(Catalogue::CreateLogicalFightDescriptor(pool, 1.5f).Enemies.size(), 8u);
    }
    // With 0.5 each further enemy halves the chance: 3 half the time, 7 and 8 a 32nd each.
    std::map<size_t, int> sizes;
    const int count = 8000;
    for (const FightDescriptor& fight : Catalogue::CreateLogicalFightDescriptors(pool, count, 0.5f))
        ++sizes[fight.Enemies.size()];
    // A fight of 7 grew four times and then stopped, which is 1/2 to the fifth power. A fight of 8
    // grew five times and had no stop left to draw, so it has the same share.
    const std::map<size_t, double> expected{{3, 1 / 2.},  {4, 1 / 4.},  {5, 1 / 8.},
                                            {6, 1 / 16.}, {7, 1 / 32.}, {8, 1 / 32.}};
    // Comes before the loop because sizes[size] inserts a zero for a missing key, which would hide
    // that a size never occurred.
    EXPECT_EQ(sizes.size(), expected.size());
    for (const auto& [size, share] : expected) EXPECT_NEAR(sizes[size] / double(count), share, 0.03) << size;
}

TEST_F(CatalogueTest, EverySlotIsFilledByItsPatternFromThePoolEntriesOfItsRole) {
    // Two kinds per role group and none of role 0: a kind shows which group filled its slot.
    const Pool pool{
        {T::KnightNudeWhite, 10}, {T::KnightNudeBrown, 10}, {T::ClassicWhite, 20}, {T::ClassicBrown, 20}};
    bool twoLeaders = false;
    for (const FightDescriptor& fight : Catalogue::CreateLogicalFightDescriptors(pool, 3000, 0.5f)) {
        ASSERT_EQ(fight.Enemies.size(), SlotCount(fight.Formation)) << ToString(fight.Formation);
        // No entry has role 0 here, so a kind of group 10 can explain only slots of value 0, 10 or
        // 11, and one of group 20 only 0, 20 or 21.
        ASSERT_TRUE(FollowsAPattern(fight, pool)) << ToString(fight.Formation);
        const auto kinds = KindsOf(fight);
        // Only a 10 and an 11 of one pattern can put both leaders in one fight.
        twoLeaders |= kinds.contains(T::KnightNudeWhite) && kinds.contains(T::KnightNudeBrown);
    }
    EXPECT_TRUE(twoLeaders) << "10 and 11 are drawn apart";
}

TEST_F(CatalogueTest, RoleZeroServesEverySlotAndARepeatedEntryIsDrawnMoreOften) {
    const Pool single{{T::Grass, 0}};
    for (const FightDescriptor& fight : Catalogue::CreateLogicalFightDescriptors(single, 300, 0.5f))
        EXPECT_EQ(KindsOf(fight), std::set{T::Grass}) << ToString(fight.Formation);

    // Each entry counts as one ticket, duplicates included: two of the three are zombies, hence
    // the expected share of 2/3 in the first slot.
    const Pool weighted{{T::Zombie, 0}, {T::Zombie, 0}, {T::Skeleton, 0}};
    const int count = 6000;
    int zombies = 0;
    for (const FightDescriptor& fight : Catalogue::CreateLogicalFightDescriptors(weighted, count, 0.5f))
        zombies += fight.Enemies.front() == T::Zombie ? 1 : 0;
    EXPECT_NEAR(zombies / double(count), 2 / 3., 0.04);
}

TEST_F(CatalogueTest, APoolThatCannotServeARoleGroupFails) {
    EXPECT_THROW(Catalogue::CreateLogicalFightDescriptor(Pool{}, 0.5f), std::out_of_range);
    // Leaders only: fine for a pattern of 0s or 10s, a failure as soon as a slot of group 20 comes.
    const Pool leaders{{T::ArmoredWhite, 10}};
    bool failed = false;
    // Whether a slot of group 20 comes up depends on the formation and pattern drawn, so the loop
    // repeats until one does, 500 times at most. Fights built before that must hold the one leader
    // kind only.
    for (int i = 0; i < 500 && !failed; ++i) {
        try {
            const FightDescriptor fight = Catalogue::CreateLogicalFightDescriptor(leaders, 0.5f);
            EXPECT_EQ(KindsOf(fight), std::set{T::ArmoredWhite});
        } catch (const std::out_of_range&) {
            failed = true;
        }
    }
    EXPECT_TRUE(failed);
    // This pool can throw on any draw, so asking for zero fights also shows that no draw is made
    // in advance.
    EXPECT_TRUE(Catalogue::CreateLogicalFightDescriptors(leaders, 0, 0.5f).empty()) << "nothing is drawn";
}

TEST(FightShuffle, OrdersByKeyAndKeepsTheJoinedOrderOfEqualKeys) {
    std::vector<FightDescriptor> fights;
    // The number cast to an enemy type serves as a label for the fight's original place, which
    // firstKinds reads back after the shuffle.
    for (int i = 0; i < 5; ++i)
        fights.emplace_back(std::vector{static_cast<EnemyType>(i)}, FightFormation::E1Classic);
    const auto firstKinds = [](const std::vector<FightDescriptor>& list) {
        std::vector<int> kinds;
        for (const auto& fight : list) kinds.push_back(static_cast<int>(fight.Enemies.front()));
        return kinds;
    };
    // In the last case the lowest key, 0, belongs to fight 3. Fights 1 and 4 share key 1 and
    // fights 0 and 2 share key 3, and each pair keeps its joined order, giving 3, 1, 4, 0, 2.
    const struct {
        std::vector<int32_t> keys;
        std::vector<int> order;
    } cases[] = {{{7, 7, 7, 7, 7}, {0, 1, 2, 3, 4}},
                 {{50, 40, 30, 20, 10}, {4, 3, 2, 1, 0}},
                 {{3, 1, 3, 0, 1}, {3, 1, 4, 0, 2}}};
    for (const auto& [keys, order] : cases) {
        // Counts the keys handed out, starting anew for each case. Asking for a key more than once
        // per fight would run past the end of keys.
        size_t next = 0;
        EXPECT_EQ(firstKinds(Catalogue::Shuffle(fights, [&] { return keys[next++]; })), order);
        EXPECT_EQ(next, keys.size()) << "one key per fight";
    }

    std::vector<int> shuffled = firstKinds(Catalogue::Shuffle(fights));
    // Without a key source the order is random and may even come out unchanged, so the result is
    // sorted and only its content is checked.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (std::vector{0, 1, 2, 3, 4})) << "the same fights";
    // Join puts the lists one after the other and drops no duplicates: fight 1 appears at its own
    // place and again at the end.
    EXPECT_EQ(firstKinds(Catalogue::Join({fights, {fights[1]}})), (std::vector{0, 1, 2, 3, 4, 1}));
}

}  // namespace
}  // namespace catalogue_testing
