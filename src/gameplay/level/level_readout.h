#pragma once
// What a scripted run reads of the level: the song's beat and the player's state while a level plays, and
// the judgement counts with their ratio and grade while a level or its medal screen is shown.

#include <optional>

#include "data/saves/game_enums.h"

struct LevelReadout {
    struct Player {
        float beat = 0;
        float health = 0;
        float fury = 0;
        int combo = 0;
        bool dead = false;
    };
    struct Result {
        int perfect = 0;
        int cool = 0;
        int bad = 0;
        int miss = 0;
        double ratio = 0;
        Grade grade = Grade::F;
    };

    std::optional<Player> player;  // while the loaded scene has a level controller
    std::optional<Result> result;  // the same, and on the medal screen

    static LevelReadout Take();
    // "S" to "F".
    static const char* GradeLetter(Grade grade);
};
