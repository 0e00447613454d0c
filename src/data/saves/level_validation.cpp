/*
 * Derives the cleared flags from a difficulty and lists them for JSON.
 */
#include "data/saves/level_validation.h"

#include "data/saves/json_codec.h"

using namespace Kestrad::Saves;

// Each flag names the difficulties that earn it: Normal sets Easy and Normal but not Hard, and
// Ubber matches none of the tests.
LevelValidation::LevelValidation(Difficulty difficulty)
    : Easy(difficulty == Difficulty::Easy || difficulty == Difficulty::Normal ||
           difficulty == Difficulty::Hard),
      Normal(difficulty == Difficulty::Normal || difficulty == Difficulty::Hard),
      Hard(difficulty == Difficulty::Hard) {}

const JsonRecord<LevelValidation>& LevelValidation::JsonMembers() {
    static const auto record = MakeJsonRecord<LevelValidation>([](auto& r) {
        r.Field("Easy", &LevelValidation::Easy)
            .Field("Normal", &LevelValidation::Normal)
            .Field("Hard", &LevelValidation::Hard);
    });
    return record;
}
