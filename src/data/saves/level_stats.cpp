/*
 * Lists the members of a song's arcade result for JSON, in a table built on the first call and
 * shared by later ones.
 */
#include "data/saves/level_stats.h"

#include "data/saves/json_codec.h"

namespace QUORLibrary {

using namespace Kestrad::Saves;

const JsonRecord<LevelStats>& LevelStats::JsonMembers() {
    static const auto record = MakeJsonRecord<LevelStats>([](auto& r) {
        r.Field("HighScores", &LevelStats::HighScores)
            .Field("HighGrades", &LevelStats::HighGrades)
            .Field("NumberPlayed", &LevelStats::NumberPlayed);
    });
    return record;
}

}  // namespace QUORLibrary
