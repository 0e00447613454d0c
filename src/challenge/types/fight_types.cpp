/*
 * Holds the fixed data behind the fight enumerations and the lookups over it. Names, health
 * multipliers and formation slots sit in tables indexed directly by the enumeration value, so
 * adding or moving an enumerator means changing the table entries at the same position. Lookups by
 * value go through Known before they index: ToString falls back to the number, while the two
 * getters throw and rely on that fallback for their message.
 */
#include "challenge/types/fight_types.h"

#include <stdexcept>

namespace QUOR::Levels::RpgIsoFight {
namespace {

// Too many entries fail to compile, but too few do not: the missing ones at the end become null
// pointers, so the list must grow together with the enumeration and its count.
constexpr std::array<const char*, kEnemyTypeCount> kEnemyNames = {
    "ClassicWhite",  "ClassicBlack", "ClassicBrown",    "Zombie",
    "Skeleton",      "KnightWhite",  "KnightNudeWhite", "KnightNudeBrown",
    "ArmoredWhite",  "DesertWhite",  "DesertBrown",     "DesertBlack",
    "IcePink",       "IceBlue",      "MageWhite",       "MechaPilotBlue",
    "MechaPilotRed", "King",         "KingZombie",      "KingMechaWhite",
    "KingMechaBlue", "KingMechaRed", "BeachBlue",       "BeachGreen",
    "Gangsta",       "Fire",         "Water",           "Grass",
    "PunkGreen",     "PunkPurple",   "GazMaskModelA",   "GazMaskModelB",
    "Vozudud1",      "Vozudud2"};

// Single-precision constants, in enumeration order.
constexpr std::array<float, kEnemyTypeCount> kMultipliers = {
    1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.5f, 1.1f, 1.1f, 1.2f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.8f, 1.0f, 1.0f,
    1.8f, 1.7f, 2.0f, 2.0f, 2.0f, 1.0f, 1.0f, 1.1f, 1.2f, 1.2f, 1.2f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};

struct FormationRow {
    const char* name;
    std::vector<FormationSlot> slots;
};

// Built on the first call and shared afterwards, since the slot vectors need run-time allocation.
// Slot order matters because entry i of a fight's enemies stands on slot i: the rows list the
// front line first, so in E3Classic enemies 0 and 1 face the heroes at x -1 and 1 and enemy 2
// stands behind at (0, 1).
const std::array<FormationRow, kFightFormationCount>& Formations() {
    static const std::array<FormationRow, kFightFormationCount> table = {{
        {"E1Classic", {{0, 0}}},
        {"E2Classic", {{-1, 0}, {1, 0}}},
        {"E3Classic", {{-1, 0}, {1, 0}, {0, 1}}},
        {"E3ClassicInvert", {{0, 0}, {-1, 1}, {1, 1}}},
        {"E3Line", {{-2, 0}, {0, 0}, {2, 0}}},
        {"E3Slash", {{-1, 0}, {0, 1}, {1, 2}}},
        {"E3Column", {{0, 0}, {0, 1}, {0, 2}}},
        {"E3AntiSlash", {{1, 0}, {0, 1}, {-1, 2}}},
        {"E4Classic", {{-1, 0}, {1, 0}, {-1, 1}, {1, 1}}},
        {"E4T", {{-2, 0}, {0, 0}, {2, 0}, {0, 1}}},
        {"E4TInvert", {{0, 0}, {-2, 1}, {0, 1}, {2, 1}}},
        {"E4Uterus", {{-1, 0}, {1, 0}, {-2, 1}, {2, 1}}},
        {"E4Circle", {{0, 0}, {-1, 1}, {1, 1}, {0, 2}}},
        {"E4Dick", {{0, 0}, {0, 1}, {-1, 2}, {1, 2}}},
        {"E4DickInvert", {{-1, 0}, {1, 0}, {0, 1}, {0, 2}}},
        {"E5Classic", {{-1, 0}, {1, 0}, {-2, 1}, {0, 1}, {2, 1}}},
        {"E5V", {{0, 0}, {-1, 1}, {1, 1}, {-2, 2}, {2, 2}}},
        {"E5VInvert", {{-2, 0}, {2, 0}, {-1, 1}, {1, 1}, {0, 2}}},
        {"E5U", {{-2, 0}, {0, 0}, {2, 0}, {-2, 1}, {2, 1}}},
        {"E5UInvert", {{-2, 0}, {2, 0}, {-2, 1}, {0, 1}, {2, 1}}},
        {"E5Plus", {{0, 0}, {-2, 1}, {0, 1}, {2, 1}, {0, 2}}},
        {"E5Cross", {{-1, 0}, {1, 0}, {0, 1}, {-1, 2}, {1, 2}}},
        {"E5CrossLarge", {{-2, 0}, {2, 0}, {0, 1}, {-2, 2}, {2, 2}}},
        {"E6Classic", {{-1, 0}, {1, 0}, {-2, 1}, {0, 1}, {2, 1}, {1, 2}}},
        {"E6Column", {{-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {-1, 2}, {1, 2}}},
        {"E6Pyramid", {{-2, 0}, {0, 0}, {2, 0}, {-1, 1}, {1, 1}, {0, 2}}},
        {"E6PyramidInvert", {{0, 0}, {-1, 1}, {1, 1}, {-2, 2}, {0, 2}, {2, 2}}},
        {"E6Wall", {{-2, 0}, {0, 0}, {2, 0}, {-2, 1}, {0, 1}, {2, 1}}},
        {"E7Classic", {{-1, 0}, {1, 0}, {-2, 1}, {0, 1}, {2, 1}, {-1, 2}, {1, 2}}},
        {"E7U", {{-2, 0}, {0, 0}, {2, 0}, {-2, 1}, {2, 1}, {-2, 2}, {2, 2}}},
        {"E7Colonel", {{-2, 0}, {2, 0}, {-2, 1}, {0, 1}, {2, 1}, {-2, 2}, {2, 2}}},
        {"E8Classic", {{-2, 0}, {0, 0}, {2, 0}, {-1, 1}, {1, 1}, {-2, 2}, {0, 2}, {2, 2}}},
        {"E8Square", {{-2, 0}, {0, 0}, {2, 0}, {-2, 1}, {2, 1}, {-2, 2}, {0, 2}, {2, 2}}},
    }};
    return table;
}

// The lower bound matters as much as the upper one: a value of -1 cast to size_t would become a
// huge index.
bool Known(int value, int count) {
    return value >= 0 && value < count;
}

}  // namespace

// Does not throw for an unknown value: 17 gives "King", 34 gives "34".
std::string ToString(EnemyType type) {
    const int value = static_cast<int>(type);
    return Known(value, kEnemyTypeCount) ? kEnemyNames[static_cast<size_t>(value)] : std::to_string(value);
}

std::string ToString(FightFormation formation) {
    const int value = static_cast<int>(formation);
    return Known(value, kFightFormationCount) ? Formations()[static_cast<size_t>(value)].name
                                              : std::to_string(value);
}

// Compares whole names, case included, so "king" finds nothing. The number ToString writes for an
// unknown value does not convert back either.
std::optional<EnemyType> EnemyTypeFromString(const std::string& name) {
    for (int i = 0; i < kEnemyTypeCount; ++i)
        if (name == kEnemyNames[static_cast<size_t>(i)]) return static_cast<EnemyType>(i);
    return std::nullopt;
}

std::vector<FormationSlot> GetFormationPositions(FightFormation formation) {
    const int value = static_cast<int>(formation);
    if (!Known(value, kFightFormationCount))
        throw std::invalid_argument("Method Fight.GetFormationPositions doesn't know formation " +
                                    ToString(formation) + ".");
    // Returned by value, so a caller may reorder or edit its list without touching the shared
    // table.
    return Formations()[static_cast<size_t>(value)].slots;
}

// For example KnightWhite, value 5, gives 1.5 and MageWhite, value 14, gives 0.8.
float GetHealthPointsMultiplier(EnemyType type) {
    const int value = static_cast<int>(type);
    if (!Known(value, kEnemyTypeCount))
        throw std::invalid_argument(
            "Method EnemiesManager.GetHealthPointsMultiplier doesn't know any enemy for type " +
            ToString(type) + ".");
    return kMultipliers[static_cast<size_t>(value)];
}

}  // namespace QUOR::Levels::RpgIsoFight
