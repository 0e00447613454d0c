// The 55 builders and the lookup: every challenge fields its own enemies in fights of one enemy per slot,
// with its extra one-kind fight or its king fights shuffled in, anew on every build.

#include <optional>

#include "catalogue_fixture.h"
#include "effects/special/special_effect_base.h"

namespace catalogue_testing {
namespace {

using Kinds = std::set<EnemyType>;

// Each set below is compared for equality with the kinds seen over many builds, so a kind too many
// here fails as surely as one too few. The kind of an extra one-kind fight stays out of its set:
// challenge 4 adds a Grass fight, yet this set has no Grass.
const Kinds kCountryside{T::KnightNudeWhite, T::KnightNudeBrown, T::ArmoredWhite,
                         T::ClassicWhite,    T::ClassicBrown,    T::ClassicBlack};
const Kinds kElements{T::Grass, T::Water, T::Fire};
const Kinds kBeach{T::ClassicWhite, T::ClassicBrown, T::ClassicBlack, T::BeachBlue, T::BeachGreen};
const Kinds kCave{T::Skeleton, T::ClassicBlack, T::ArmoredWhite, T::MageWhite};
const Kinds kLava{T::Skeleton, T::ArmoredWhite, T::MageWhite};
const Kinds kDesert{T::Skeleton, T::DesertBlack, T::DesertBrown, T::DesertWhite, T::Gangsta};
const Kinds kSnow{T::KnightWhite, T::MageWhite, T::IceBlue, T::IcePink};
const Kinds kCastle{T::GazMaskModelA, T::GazMaskModelB, T::Zombie, T::Skeleton};
const Kinds kZombieKing{T::Zombie, T::Skeleton, T::KingZombie};
const Kinds kSewer{T::ClassicBlack, T::ClassicBrown,  T::ClassicWhite,
                   T::PunkGreen,    T::GazMaskModelA, T::GazMaskModelB};
const Kinds kDump{T::ClassicBlack, T::ClassicBrown, T::ClassicWhite,
                  T::PunkGreen,    T::ArmoredWhite, T::Gangsta};
const Kinds kMecha{T::MechaPilotBlue, T::MechaPilotRed,  T::GazMaskModelA, T::GazMaskModelB,
                   T::KingMechaBlue,  T::KingMechaWhite, T::KingMechaRed};
const Kinds kVozudud{T::Vozudud1, T::Vozudud2, T::PunkPurple};

struct ChallengeCase {
    int challenge;
    // Exact length of FightDescriptors: 20 ordinary fights, plus 1 for a one-kind fight (21) or 9
    // for king fights (29). Challenge 35 has its 9 king fights and nothing else.
    size_t fights;
    const Kinds* kinds;                // every kind its fights show, kings included
    std::optional<EnemyType> oneKind;  // the kind of its extra one-kind fight
    // Counts fights that hold a king, not kings. It is the last member with a default, so rows
    // without king fights can leave it out.
    int kingFights = 0;
};

std::vector<ChallengeCase> Cases() {
    std::vector<ChallengeCase> cases;
    // Adds a run of plain 20-fight challenges, both ends included. It stores the address of the
    // set, so the argument has to be one of the namespace constants; a temporary would leave a
    // dangling pointer in the case.
    const auto world = [&](int first, int last, const Kinds& kinds) {
        for (int n = first; n <= last; ++n) cases.push_back({n, 20, &kinds, std::nullopt});
    };
    world(1, 1, kCountryside);
    world(2, 2, kElements);
    world(3, 3, kCountryside);
    cases.push_back({4, 21, &kCountryside, T::Grass});
    cases.push_back({5, 21, &kCountryside, T::Grass});
    world(6, 8, kBeach);
    cases.push_back({9, 21, &kBeach, T::Water});
    world(10, 10, kBeach);
    world(11, 15, kCave);
    world(16, 18, kLava);
    cases.push_back({19, 21, &kLava, T::Fire});
    cases.push_back({20, 21, &kLava, T::Fire});
    world(21, 25, kDesert);
    cases.push_back({26, 21, &kSnow, T::Water});
    world(27, 30, kSnow);
    world(31, 34, kCastle);
    cases.push_back({35, 9, &kZombieKing, std::nullopt, 9});
    world(36, 40, kSewer);
    world(41, 45, kDump);
    for (int n = 46; n <= 50; ++n) cases.push_back({n, 29, &kMecha, std::nullopt, 9});
    world(51, 55, kVozudud);
    return cases;
}

TEST_F(CatalogueTest, EveryChallengeFieldsItsOwnEnemiesOnePerSlot) {
    const auto cases = Cases();
    ASSERT_EQ(cases.size(), 55u);
    for (const ChallengeCase& c : cases) {
        SCOPED_TRACE("challenge " + std::to_string(c.challenge));
        Kinds seen;
        std::set<size_t> oneKindPlaces;
        // Fights are drawn at random, so one build need not show every kind of its set. The kinds
        // are gathered over 25 builds, while the counts are checked on each build by itself.
        for (int build = 0; build < 25; ++build) {
            // Variation numbers run four ahead of challenge numbers: challenge 1 is variation 5
            // and challenge 55 is variation 59.
            const auto descriptor = Catalogue::GetChallengeDescriptor(c.challenge + 4);
            ASSERT_NE(descriptor, nullptr);
            ASSERT_EQ(descriptor->FightDescriptors.size(), c.fights);
            int kingFights = 0;
            int oneKindFights = 0;
            for (size_t i = 0; i < c.fights; ++i) {
                const FightDescriptor& fight = descriptor->FightDescriptors[i];
                // Checked before the kinds, because a fight with a missing or surplus enemy could
                // still show a valid set of kinds.
                ASSERT_EQ(fight.Enemies.size(), SlotCount(fight.Formation)) << ToString(fight.Formation);
                const Kinds kinds = KindsOf(fight);
                // One enemy of the extra kind is enough to make this the one-kind fight, and then
                // no other kind may stand in it. The continue below keeps that kind out of seen
                // and the fight out of the king count.
                if (c.oneKind && kinds.contains(*c.oneKind)) {
                    EXPECT_EQ(kinds, Kinds{*c.oneKind}) << "the extra kind stands alone";
                    ++oneKindFights;
                    oneKindPlaces.insert(i);
                    continue;
                }
                const auto kings = std::ranges::count_if(fight.Enemies, IsKing);
                EXPECT_LE(kings, 1);
                kingFights += kings > 0 ? 1 : 0;
                seen.insert(kinds.begin(), kinds.end());
            }
            EXPECT_EQ(oneKindFights, c.oneKind ? 1 : 0);
            EXPECT_EQ(kingFights, c.kingFights);
        }
        // Equality works both ways: a foreign kind fails, and so does a listed kind that never
        // turned up in 25 builds.
        EXPECT_EQ(seen, *c.kinds);
        if (c.oneKind) {
            // A fight merely appended would sit at index 20 in every build and leave a single
            // place in the set.
            EXPECT_GT(oneKindPlaces.size(), 1u) << "shuffled in";
        }
    }
}

TEST_F(CatalogueTest, TheLookupBuildsANewDescriptorForChallengeVariationsOnly) {
    const auto first = Catalogue::GetChallengeDescriptor(5);
    const auto again = Catalogue::GetChallengeDescriptor(5);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(again, nullptr);
    // Both pointers are still held here, so different addresses mean two separate objects and not
    // one address used twice.
    EXPECT_NE(first, again);
    for (const FightDescriptor& fight : first->FightDescriptors)
        for (EnemyType type : fight.Enemies) EXPECT_TRUE(kCountryside.contains(type)) << ToString(type);
    EXPECT_NE(first->FightDescriptors, again->FightDescriptors) << "drawn anew";

    // Variation 59 is challenge 55, the upper end of the range; 60 below is the first number past
    // it, as 4 is the last one before it.
    const auto last = Catalogue::GetChallengeDescriptor(59);
    ASSERT_NE(last, nullptr);
    for (const FightDescriptor& fight : last->FightDescriptors)
        for (EnemyType type : fight.Enemies) EXPECT_TRUE(kVozudud.contains(type)) << ToString(type);

    for (int variation : {4, 3, 0, -1, 60, 1000})
        EXPECT_EQ(Catalogue::GetChallengeDescriptor(variation), nullptr);
}

TEST_F(CatalogueTest, OnceInstalledTheFightsReachTheCatalogueThroughTheDescriptorLookup) {
    // The lookup is static state that outlives a test, so it is emptied first; otherwise one
    // installed earlier could answer the call that expects null.
    ChallengeDescriptor::InstallLookup({});
    EXPECT_EQ(ChallengeDescriptor::GetChallengeDescriptor(39), nullptr) << "no catalogue yet";
    Catalogue::Install();
    const auto descriptor = ChallengeDescriptor::GetChallengeDescriptor(39);  // challenge 35
    ASSERT_NE(descriptor, nullptr);
    EXPECT_EQ(descriptor->FightDescriptors.size(), 9u);
    EXPECT_EQ(ChallengeDescriptor::GetChallengeDescriptor(60), nullptr);
    // Emptied again so that tests running later in this process do not find the catalogue
    // installed.
    ChallengeDescriptor::InstallLookup({});
}

}  // namespace
}  // namespace catalogue_testing
