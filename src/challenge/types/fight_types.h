#pragma once
// The words fights are written in: the enemy kinds, the formations they stand in, and the two records
// with which the challenge catalogue describes a fight and the level manager hands one to the scene.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace QUOR::Levels::RpgIsoFight {

enum class EnemyType : int32_t {
    ClassicWhite,
    ClassicBlack,
    ClassicBrown,
    Zombie,
    Skeleton,
    KnightWhite,
    KnightNudeWhite,
    KnightNudeBrown,
    ArmoredWhite,
    DesertWhite,
    DesertBrown,
    DesertBlack,
    IcePink,
    IceBlue,
    MageWhite,
    MechaPilotBlue,
    MechaPilotRed,
    King,
    KingZombie,
    KingMechaWhite,
    KingMechaBlue,
    KingMechaRed,
    BeachBlue,
    BeachGreen,
    Gangsta,
    Fire,
    Water,
    Grass,
    PunkGreen,
    PunkPurple,
    GazMaskModelA,
    GazMaskModelB,
    Vozudud1,
    Vozudud2,
};
inline constexpr int kEnemyTypeCount = 34;

// The digit after E is the number of slots.
enum class FightFormation : int32_t {
    E1Classic,
    E2Classic,
    E3Classic,
    E3ClassicInvert,
    E3Line,
    E3Slash,
    E3Column,
    E3AntiSlash,
    E4Classic,
    E4T,
    E4TInvert,
    E4Uterus,
    E4Circle,
    E4Dick,
    E4DickInvert,
    E5Classic,
    E5V,
    E5VInvert,
    E5U,
    E5UInvert,
    E5Plus,
    E5Cross,
    E5CrossLarge,
    E6Classic,
    E6Column,
    E6Pyramid,
    E6PyramidInvert,
    E6Wall,
    E7Classic,
    E7U,
    E7Colonel,
    E8Classic,
    E8Square,
};
inline constexpr int kFightFormationCount = 33;

// The enumeration name, or the number for a value outside the enumeration.
std::string ToString(EnemyType type);
std::string ToString(FightFormation formation);
// The name back to its value; nullopt for a name that is none of them.
std::optional<EnemyType> EnemyTypeFromString(const std::string& name);

// One slot of a formation: gridX is the lateral place (-2..2), gridY the row counted away from the
// heroes (0 faces them, 2 is the farthest).
struct FormationSlot {
    int gridX = 0;
    int gridY = 0;
    bool operator==(const FormationSlot&) const = default;
};

// The slots of a formation in slot order (a new list on every call). Throws std::invalid_argument for a
// value outside the enumeration.
std::vector<FormationSlot> GetFormationPositions(FightFormation formation);
// The health-point multiplier of an enemy kind. Throws std::invalid_argument outside the enumeration.
float GetHealthPointsMultiplier(EnemyType type);

// A fight as the catalogue writes it: entry i of Enemies stands on slot i of Formation.
struct FightDescriptor {
    std::vector<EnemyType> Enemies;
    FightFormation Formation = FightFormation::E1Classic;

    FightDescriptor() = default;
    FightDescriptor(std::vector<EnemyType> enemies, FightFormation formation)
        : Enemies(std::move(enemies)), Formation(formation) {}
    bool operator==(const FightDescriptor&) const = default;
};

// One enemy of a fight about to be spawned. No health points: an enemy that normal blows cannot kill
// (only a forced kill ends it).
struct EnemyDescriptor {
    EnemyType Enemy = EnemyType::ClassicWhite;
    std::optional<int> HealthPoints;

    EnemyDescriptor() = default;
    explicit EnemyDescriptor(EnemyType enemy, std::optional<int> healthPoints = std::nullopt)
        : Enemy(enemy), HealthPoints(healthPoints) {}
    bool operator==(const EnemyDescriptor&) const = default;
};

}  // namespace QUOR::Levels::RpgIsoFight
