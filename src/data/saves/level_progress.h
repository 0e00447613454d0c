#pragma once
// What a game save records of the levels played: the best arcade results and the clearings. Shared by
// the current save layout and the earlier one.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "data/saves/level_stats.h"
#include "data/saves/level_validation.h"

namespace Kestrad::Saves {

struct LevelProgress {
    std::map<std::string, QUORLibrary::LevelStats> ArcadeStats;  // by song id
    std::map<std::string, LevelValidation> StoryStats;           // by song id
    std::map<std::int32_t, LevelValidation> ChallengeStats;      // by challenge number

    // Counts the play, and keeps the score with its grade when it beats the stored best for that
    // difficulty (or there is none). True when it was kept.
    bool RegisterScore(const std::string& songId, Difficulty difficulty, double score, Grade grade);
    // 0 when the song or the difficulty has no score.
    double GetHighScore(const std::string& songId, Difficulty difficulty) const;
    std::optional<Grade> GetHighGrade(const std::string& songId, Difficulty difficulty) const;
    // All flags false when nothing was cleared.
    LevelValidation GetChallengeValidation(std::int32_t challenge) const;
    LevelValidation GetStoryValidation(const std::string& songId) const;

    bool operator==(const LevelProgress&) const = default;
};

}  // namespace Kestrad::Saves
