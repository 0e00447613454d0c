#pragma once
// The 55 challenges: for each, a builder that makes a new descriptor (the fights from which the heroes'
// encounters are drawn and the special effects of its song), and the lookup that the challenge level
// manager reaches through ChallengeDescriptor once Install() has run.
//
// Most fights are generated: a fight of 3 to 8 enemies takes a formation of that many slots and one of
// that formation's role patterns, and each role value of the pattern receives one enemy kind drawn from
// the challenge's pool. A pool entry serves the pattern values of its role group (10 serves 10 and 11,
// 20 serves 20 and 21); an entry of role 0 serves every slot, and a pattern value 0 takes the whole pool.
// Slots with the same pattern value hold the same kind. The king challenges add a fixed set of nine king
// fights. Lists joined from several sources are shuffled.
//
// Three random sources are used, none of them reproducible between runs: the engine's random range (the
// size of a generated fight), CollectionsExtensions::GetRandom (formations, patterns, kinds, lieutenants
// and kings) and the catalogue's own `rand` (the shuffle keys). Building touches no scene object, but the
// size draw needs a running engine.

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <span>
#include <variant>
#include <vector>

#include "challenge/fight/level/challenge_descriptor.h"
#include "challenge/types/fight_types.h"

namespace QUOR::Levels::RpgIsoFight {

class ChallengeCatalogue {
public:
    // One entry of an enemy pool: a kind and the slots it may fill (0: any; 10 or 20: that role group).
    struct EnemyRole {
        EnemyType type = EnemyType::ClassicWhite;
        int32_t role = 0;
        EnemyRole(EnemyType type_, int32_t role_) : type(type_), role(role_) {}
    };
    using EnemyPool = std::vector<EnemyRole>;

    // The shuffle keys' generator: uniform whole numbers from 0 to 2^31 - 2, seeded from the clock once.
    class ShuffleRandom {
    public:
        ShuffleRandom();
        int32_t Next();

    private:
        std::mt19937 generator_;
    };
    static ShuffleRandom rand;

    // --- the lookup

    // A new descriptor of the challenge the variation names (challenge N is variation N + 4, 5 to 59);
    // nullptr for any other value. A builder's failure passes through.
    static std::shared_ptr<ChallengeDescriptor> GetChallengeDescriptor(int levelVariation);
    // Makes ChallengeDescriptor::GetChallengeDescriptor answer from this catalogue. Idempotent.
    static void Install();

    // --- the logical fight generator

    // `amount` fights, each generated anew from the pool.
    static std::vector<FightDescriptor> CreateLogicalFightDescriptors(std::span<const EnemyRole> pool,
                                                                      int amount, float sizeRule);
    // One fight: 3 enemies, plus one while a draw from the engine's range [0, 1] falls below sizeRule (8 at
    // most); a formation of that size, one of its role patterns, and a kind per pattern value. Throws
    // std::out_of_range when a pattern value has no candidate in the pool.
    static FightDescriptor CreateLogicalFightDescriptor(std::span<const EnemyRole> pool, float sizeRule);
    // A formation drawn from those of `size` slots; std::out_of_range for a size without formations.
    static FightFormation GetRandomFormation(int size);
    // The formations of `size` slots (1 to 8) in draw order; empty for another size.
    static std::vector<FightFormation> GetFormations(int size);
    // The role patterns of a formation, each one value per slot in slot order; empty outside the formations.
    static std::vector<std::vector<int32_t>> GetFormationAlternatives(FightFormation formation);

    // The fights in random order: one key from `rand` per fight in list order, then a stable sort by key.
    static std::vector<FightDescriptor> Shuffle(std::vector<FightDescriptor> fights);
    // The same with the keys from `nextKey`.
    static std::vector<FightDescriptor> Shuffle(std::vector<FightDescriptor> fights,
                                                const std::function<int32_t()>& nextKey);
    // Lists joined in order.
    static std::vector<FightDescriptor> Join(std::initializer_list<std::vector<FightDescriptor>> lists);

    // --- the king fight set

    // The king of every fight, or the kinds each fight's king is drawn from.
    using KingRule = std::variant<EnemyType, std::vector<EnemyType>>;
    // The nine king fights (three to six enemies, one king each), their lieutenants drawn as a roster of 20
    // before the fights are built; under a drawn rule each fight's king is drawn as it is built.
    static std::vector<FightDescriptor> CreateKingFightSet(std::span<const EnemyType> lieutenants,
                                                           const KingRule& king);

    // Sets every fight up at once in a row along x (fight k at x = 1 + 2k), each enemy with 1 health point;
    // the last stays the current fight. A development aid for looking at formations.
    static void GenerateTestFightsForDebug(std::span<const FightDescriptor> fights);

    // --- the builders: a new descriptor on every call, random parts drawn anew

    // The countryside.
    static std::shared_ptr<ChallengeDescriptor> Challenge1();
    static std::shared_ptr<ChallengeDescriptor> Challenge2();
    static std::shared_ptr<ChallengeDescriptor> Challenge3();
    static std::shared_ptr<ChallengeDescriptor> Challenge4();
    static std::shared_ptr<ChallengeDescriptor> Challenge5();
    // The beach.
    static std::shared_ptr<ChallengeDescriptor> Challenge6();
    static std::shared_ptr<ChallengeDescriptor> Challenge7();
    static std::shared_ptr<ChallengeDescriptor> Challenge8();
    static std::shared_ptr<ChallengeDescriptor> Challenge9();
    static std::shared_ptr<ChallengeDescriptor> Challenge10();
    // The cave.
    static std::shared_ptr<ChallengeDescriptor> Challenge11();
    static std::shared_ptr<ChallengeDescriptor> Challenge12();
    static std::shared_ptr<ChallengeDescriptor> Challenge13();
    static std::shared_ptr<ChallengeDescriptor> Challenge14();
    static std::shared_ptr<ChallengeDescriptor> Challenge15();
    // The lava fields.
    static std::shared_ptr<ChallengeDescriptor> Challenge16();
    static std::shared_ptr<ChallengeDescriptor> Challenge17();
    static std::shared_ptr<ChallengeDescriptor> Challenge18();
    static std::shared_ptr<ChallengeDescriptor> Challenge19();
    static std::shared_ptr<ChallengeDescriptor> Challenge20();
    // The desert.
    static std::shared_ptr<ChallengeDescriptor> Challenge21();
    static std::shared_ptr<ChallengeDescriptor> Challenge22();
    static std::shared_ptr<ChallengeDescriptor> Challenge23();
    static std::shared_ptr<ChallengeDescriptor> Challenge24();
    static std::shared_ptr<ChallengeDescriptor> Challenge25();
    // The snow.
    static std::shared_ptr<ChallengeDescriptor> Challenge26();
    static std::shared_ptr<ChallengeDescriptor> Challenge27();
    static std::shared_ptr<ChallengeDescriptor> Challenge28();
    static std::shared_ptr<ChallengeDescriptor> Challenge29();
    static std::shared_ptr<ChallengeDescriptor> Challenge30();
    // The zombie castle, and its king.
    static std::shared_ptr<ChallengeDescriptor> Challenge31();
    static std::shared_ptr<ChallengeDescriptor> Challenge32();
    static std::shared_ptr<ChallengeDescriptor> Challenge33();
    static std::shared_ptr<ChallengeDescriptor> Challenge34();
    static std::shared_ptr<ChallengeDescriptor> Challenge35();
    // The sewers.
    static std::shared_ptr<ChallengeDescriptor> Challenge36();
    static std::shared_ptr<ChallengeDescriptor> Challenge37();
    static std::shared_ptr<ChallengeDescriptor> Challenge38();
    static std::shared_ptr<ChallengeDescriptor> Challenge39();
    static std::shared_ptr<ChallengeDescriptor> Challenge40();
    // The dump.
    static std::shared_ptr<ChallengeDescriptor> Challenge41();
    static std::shared_ptr<ChallengeDescriptor> Challenge42();
    static std::shared_ptr<ChallengeDescriptor> Challenge43();
    static std::shared_ptr<ChallengeDescriptor> Challenge44();
    static std::shared_ptr<ChallengeDescriptor> Challenge45();
    // The mecha lab: five king challenges.
    static std::shared_ptr<ChallengeDescriptor> Challenge46();
    static std::shared_ptr<ChallengeDescriptor> Challenge47();
    static std::shared_ptr<ChallengeDescriptor> Challenge48();
    static std::shared_ptr<ChallengeDescriptor> Challenge49();
    static std::shared_ptr<ChallengeDescriptor> Challenge50();
    // Vozudud.
    static std::shared_ptr<ChallengeDescriptor> Challenge51();
    static std::shared_ptr<ChallengeDescriptor> Challenge52();
    static std::shared_ptr<ChallengeDescriptor> Challenge53();
    static std::shared_ptr<ChallengeDescriptor> Challenge54();
    static std::shared_ptr<ChallengeDescriptor> Challenge55();
};

}  // namespace QUOR::Levels::RpgIsoFight
