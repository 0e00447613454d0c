#pragma once
// What the achievement conditions read of the game: the save, the song catalogue, the level statistics and
// the run counters. The global state fills it; the conditions never reach above this layer.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/saves/game_enums.h"

class Stats;

// One album of the catalogue: its id and its songs in album order.
struct CatalogueAlbum {
    std::string id;
    std::vector<std::string> songIds;
};

class AchievementContext {
public:
    virtual ~AchievementContext() = default;

    // --- the current game save
    // The grade stored with the best score of that song and difficulty; none when there is none.
    virtual std::optional<Grade> HighGrade(std::string_view songId, Difficulty difficulty) const = 0;
    virtual std::span<const std::int32_t> QuillosDancesSeen() const = 0;
    virtual std::span<const std::string> ArcadeSongsUnlocked() const = 0;
    virtual bool DorvHatesYou() const = 0;

    // --- the catalogue, albums in catalogue order
    virtual std::span<const CatalogueAlbum> Albums() const = 0;

    // --- the run
    // The statistics of the level being played; none before the global state made them.
    virtual const Stats* CurrentStats() const = 0;
    virtual int RetryCount() const = 0;
    virtual int LoosingInEasyCount() const = 0;
    // Challenges cleared at least on Easy.
    virtual int ChallengesDoneCount() const = 0;
};
