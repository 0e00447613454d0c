/*
 * Records arcade results and answers lookups of stored progress. RegisterScore is the one function
 * here that changes the maps; the lookups use find, so asking about an unplayed song adds no entry
 * to the save.
 */
#include "data/saves/level_progress.h"

namespace Kestrad::Saves {

bool LevelProgress::RegisterScore(const std::string& songId, Difficulty difficulty, double score,
                                  Grade grade) {
    // Creates the entry on the first play; the count rises even when the score is not kept.
    QUORLibrary::LevelStats& stats = ArcadeStats[songId];
    ++stats.NumberPlayed;
    const auto best = stats.HighScores.find(difficulty);
    // A tie keeps the old result: with 0.9 stored, another 0.9 returns false and its grade is
    // dropped. The negated test also turns away NaN once a best exists.
    if (best != stats.HighScores.end() && !(score > best->second)) return false;
    stats.HighScores[difficulty] = score;
    stats.HighGrades[difficulty] = grade;
    return true;
}

double LevelProgress::GetHighScore(const std::string& songId, Difficulty difficulty) const {
    const auto stats = ArcadeStats.find(songId);
    if (stats == ArcadeStats.end()) return 0;
    const auto score = stats->second.HighScores.find(difficulty);
    return score == stats->second.HighScores.end() ? 0 : score->second;
}

std::optional<Grade> LevelProgress::GetHighGrade(const std::string& songId, Difficulty difficulty) const {
    const auto stats = ArcadeStats.find(songId);
    if (stats == ArcadeStats.end()) return std::nullopt;
    const auto grade = stats->second.HighGrades.find(difficulty);
    if (grade == stats->second.HighGrades.end()) return std::nullopt;
    return grade->second;
}

LevelValidation LevelProgress::GetChallengeValidation(std::int32_t challenge) const {
    const auto found = ChallengeStats.find(challenge);
    return found == ChallengeStats.end() ? LevelValidation{} : found->second;
}

LevelValidation LevelProgress::GetStoryValidation(const std::string& songId) const {
    const auto found = StoryStats.find(songId);
    return found == StoryStats.end() ? LevelValidation{} : found->second;
}

}  // namespace Kestrad::Saves
