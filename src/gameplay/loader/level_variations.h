#pragma once
// The level variations of the challenge scene, as level routing and the level controller see them.
//
// A variation is the number of the challenge scene's level kind: Unknown 0, FightCreator 1, Main1 2,
// Main2 3, Editor 4, then challenge N is N + 4 (5..59). The challenge layer sits above gameplay, so it owns
// the real table and installs it at start-up; until then a built-in one remembers the current variation and
// lists no challenge songs.

#include <span>
#include <string>
#include <utility>

class LevelVariations {
public:
    static constexpr int Unknown = 0;
    static constexpr int Main2 = 3;
    static constexpr int FirstChallenge = 5;
    static constexpr int ForChallenge(int challenge) { return challenge + 4; }

    virtual ~LevelVariations() = default;

    // Variation -> song id, one entry per challenge in challenge order (a song may appear more than once).
    virtual std::span<const std::pair<int, std::string>> ChallengeSongs() const = 0;
    virtual int CurrentLevelVariation() const = 0;
    virtual void SetCurrentLevelVariation(int variation) = 0;

    // The installed table, else the built-in one.
    static LevelVariations& Get();
    // Installs the table of the challenge scene (not owned; nullptr goes back to the built-in one).
    static void Install(LevelVariations* table);
};
