/*
 * Pins down the fight's lookup tables: formation slots, enemy health multipliers, and the names
 * that turn into enemy types and back. The formation tests walk the enum by number from 0 to
 * kFightFormationCount, so its values have to stay contiguous. Values outside an enum are made by
 * casts to show which lookups throw, while an unknown enemy name comes back as an empty optional.
 */
#include "challenge/types/fight_types.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace QUOR::Levels::RpgIsoFight;

TEST(FightFormations, HoldAsManySlotsAsTheirNameSaysEachOnItsOwnPlace) {
    for (int f = 0; f < kFightFormationCount; ++f) {
        const auto formation = static_cast<FightFormation>(f);
        const std::string name = ToString(formation);
        const auto slots = GetFormationPositions(formation);
        // The size is read from the second character of the name: "E6Classic" gives '6' - '0' = 6.
        // A formation's name therefore needs its slot count as a single digit in that place.
        EXPECT_EQ(slots.size(), static_cast<size_t>(name[1] - '0')) << name;
        for (size_t i = 0; i < slots.size(); ++i) {
            EXPECT_TRUE(slots[i].gridX >= -2 && slots[i].gridX <= 2 && slots[i].gridY >= 0 &&
                        slots[i].gridY <= 2)
                << name;
            // Looking only at earlier slots compares each pair once.
            for (size_t j = 0; j < i; ++j) EXPECT_NE(slots[i], slots[j]) << name << " slot " << i;
        }
    }
    EXPECT_EQ(GetFormationPositions(FightFormation::E6Classic).back(), (FormationSlot{1, 2}));
}

TEST(FightFormations, AreFreshCopiesAndUnknownValuesThrowWithTheirNumber) {
    auto first = GetFormationPositions(FightFormation::E3Line);
    first[0].gridX = 9;
    EXPECT_EQ(GetFormationPositions(FightFormation::E3Line)[0], (FormationSlot{-2, 0}));
    try {
        GetFormationPositions(static_cast<FightFormation>(33));
        // Reached only if nothing was thrown; it ends the test as failed.
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Method Fight.GetFormationPositions doesn't know formation 33.");
    }
}

TEST(EnemyTypes, CarryTheirHealthMultipliersAndNames) {
    const struct {
        EnemyType type;
        float multiplier;
        const char* name;
    } cases[] = {
        {EnemyType::ClassicWhite, 1.0f, "ClassicWhite"}, {EnemyType::KnightWhite, 1.5f, "KnightWhite"},
        {EnemyType::MageWhite, 0.8f, "MageWhite"},       {EnemyType::KingZombie, 1.7f, "KingZombie"},
        {EnemyType::KingMechaRed, 2.0f, "KingMechaRed"}, {EnemyType::Gangsta, 1.1f, "Gangsta"},
        {EnemyType::Vozudud2, 1.0f, "Vozudud2"}};
    for (const auto& c : cases) {
        EXPECT_EQ(GetHealthPointsMultiplier(c.type), c.multiplier) << c.name;
        EXPECT_EQ(ToString(c.type), c.name);
        EXPECT_EQ(EnemyTypeFromString(c.name), c.type);
    }
    EXPECT_THROW(GetHealthPointsMultiplier(static_cast<EnemyType>(-1)), std::invalid_argument);
    EXPECT_EQ(EnemyTypeFromString("Dragon"), std::nullopt);
}

TEST(EnemyDescriptors, WithoutHealthPointsCannotBeKilledByBlows) {
    EXPECT_EQ(EnemyDescriptor(EnemyType::Zombie).HealthPoints, std::nullopt);
    // An explicit 0 is a present value and differs from an absent one: an empty optional would not
    // compare equal to 0.
    EXPECT_EQ(EnemyDescriptor(EnemyType::Zombie, 0).HealthPoints, 0);
}

}  // namespace
