#pragma once
// The best arcade result of one song, per difficulty.

#include <cstdint>
#include <map>

#include "data/saves/game_enums.h"
#include "data/saves/json_record.h"

namespace QUORLibrary {

struct LevelStats {
    std::map<Difficulty, double> HighScores;  // score ratio, at most 1
    std::map<Difficulty, Grade> HighGrades;   // the grade stored with the best score
    std::int32_t NumberPlayed = 0;

    bool operator==(const LevelStats&) const = default;

    static const Kestrad::Saves::JsonRecord<LevelStats>& JsonMembers();
};

}  // namespace QUORLibrary
