#pragma once
// The cleared flags of one challenge or story song, per difficulty.

#include "data/saves/game_enums.h"
#include "data/saves/json_record.h"

struct LevelValidation {
    bool Easy = false;
    bool Normal = false;
    bool Hard = false;

    LevelValidation() = default;
    LevelValidation(bool easy, bool normal, bool hard) : Easy(easy), Normal(normal), Hard(hard) {}
    // What a clearing on that difficulty earns: it and every easier one (Ubber earns nothing).
    explicit LevelValidation(Difficulty difficulty);

    // Flag by flag.
    friend LevelValidation operator+(const LevelValidation& a, const LevelValidation& b) {
        return {a.Easy || b.Easy, a.Normal || b.Normal, a.Hard || b.Hard};
    }
    bool operator==(const LevelValidation&) const = default;

    static const Kestrad::Saves::JsonRecord<LevelValidation>& JsonMembers();
};
