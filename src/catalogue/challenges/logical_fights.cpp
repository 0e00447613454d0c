// The logical fight generator with its two tables (formations by size, role patterns by formation) and
// the shuffle of joined fight lists.

#include <algorithm>
#include <chrono>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "catalogue/challenges/challenge_catalogue.h"
#include "engine/core/engine.h"
#include "toolkit/base/extensions.h"

namespace QUOR::Levels::RpgIsoFight {

namespace {

using F = FightFormation;
using Patterns = std::vector<std::vector<int32_t>>;

// The tables also have rows for sizes 1 and 2, but the generator starts here and does not reach
// them.
constexpr int kSmallestFight = 3;
// Raising this needs a row in GetFormations for the new size and patterns of that length for each
// of its formations.
constexpr int kLargestFight = 8;

}  // namespace

// Sizes outside 1 to 8 give an empty list, which leaves GetRandomFormation nothing to draw from.
std::vector<FightFormation> ChallengeCatalogue::GetFormations(int size) {
    switch (size) {
        case 1:
            return {F::E1Classic};
        case 2:
            return {F::E2Classic};
        case 3:
            return {F::E3AntiSlash, F::E3Classic, F::E3ClassicInvert, F::E3Column, F::E3Line, F::E3Slash};
        case 4:
            return {F::E4Circle, F::E4Classic, F::E4Dick, F::E4DickInvert, F::E4T, F::E4TInvert, F::E4Uterus};
        case 5:
            return {F::E5Classic, F::E5Cross,   F::E5CrossLarge, F::E5Plus,
                    F::E5U,       F::E5UInvert, F::E5V,          F::E5VInvert};
        case 6:
            return {F::E6Classic, F::E6Column, F::E6Pyramid, F::E6PyramidInvert, F::E6Wall};
        case 7:
            return {F::E7Classic, F::E7Colonel, F::E7U};
        case 8:
            return {F::E8Classic, F::E8Square};
        default:
            return {};
    }
}

// Each inner list is one pattern with one value per slot, so its length must equal the size of the
// formation. Equal values share one drawn kind, the tens pick the role group, and 0 accepts the
// whole pool. For example, {10, 11, 11, 20} puts one kind of group 10 in slot 0, a separate draw
// from group 10 in slots 1 and 2, and a kind of group 20 in slot 3.
std::vector<std::vector<int32_t>> ChallengeCatalogue::GetFormationAlternatives(FightFormation formation) {
    switch (formation) {
        case F::E1Classic:
            return {{0}, {10}, {20}};
        case F::E2Classic:
            return {{0, 0}, {10, 11}, {20, 21}, {10, 20}, {20, 10}};
        case F::E3Classic:
            return {{0, 0, 0}, {10, 10, 20}};
        case F::E3ClassicInvert:
            return {{0, 0, 0}, {10, 20, 20}};
        case F::E3Line:
            return {{0, 0, 0}, {10, 20, 10}, {20, 10, 20}};
        case F::E3Slash:
        case F::E3Column:
        case F::E3AntiSlash:
            return {{0, 0, 0}, {10, 10, 20}, {10, 11, 20}, {10, 20, 20}, {10, 20, 21}};
        case F::E4Classic:
            return {{10, 10, 20, 20}};
        case F::E4T:
            return {{10, 10, 10, 20}};
        case F::E4TInvert:
            return {{10, 20, 20, 20}, {10, 10, 20, 10}};
        case F::E4Uterus:
            return {{10, 10, 20, 20}, {10, 10, 20, 21}};
        case F::E4Circle:
            return {{10, 20, 20, 20}, {10, 20, 20, 21}, {10, 10, 10, 20}, {10, 11, 11, 20}};
        case F::E4Dick:
            return {{10, 20, 20, 20}, {10, 20, 21, 21}, {10, 11, 20, 20}};
        case F::E4DickInvert:
            return {{10, 10, 20, 20}, {10, 10, 20, 21}, {10, 10, 10, 20}, {10, 10, 11, 20}};
        case F::E5Classic:
        case F::E5UInvert:
            return {{10, 10, 20, 20, 20}, {10, 10, 20, 21, 20}, {10, 10, 10, 20, 10}, {10, 10, 11, 20, 11}};
        case F::E5V:
            return {{10, 20, 20, 20, 20}, {10, 20, 20, 21, 21}, {10, 10, 10, 20, 20}, {10, 11, 11, 20, 20}};
        case F::E5VInvert:
            return {{10, 10, 20, 20, 20}, {10, 10, 20, 20, 21}, {10, 10, 10, 10, 20}, {10, 10, 11, 11, 20}};
        case F::E5U:
            // A pattern may name 11 before 10, because a value is drawn where it first appears and
            // not in numeric order.
            return {{10, 10, 10, 20, 20}, {10, 10, 10, 20, 21}, {11, 10, 11, 20, 20}};
        case F::E5Plus:
            return {{10, 10, 10, 10, 20},
                    {10, 10, 11, 10, 20},
                    {10, 10, 20, 10, 10},
                    {10, 10, 20, 10, 20},
                    {10, 10, 20, 10, 21}};
        case F::E5Cross:
        case F::E5CrossLarge:
            return {{10, 10, 20, 20, 20}, {10, 10, 20, 21, 21}, {10, 10, 10, 20, 20}, {10, 10, 11, 20, 20}};
        case F::E6Classic:
            return {{10, 10, 10, 20, 10, 20},
                    {10, 10, 10, 10, 10, 20},
                    {10, 10, 11, 11, 11, 20},
                    {10, 10, 20, 20, 20, 20},
                    {10, 10, 20, 20, 20, 21}};
        case F::E6Column:
            return {{10, 10, 10, 10, 20, 20},
                    {10, 10, 11, 11, 20, 20},
                    {10, 10, 20, 20, 20, 20},
                    {10, 10, 20, 20, 21, 21}};
        case F::E6Pyramid:
            return {{10, 10, 10, 20, 20, 20},
                    {10, 10, 10, 20, 20, 21},
                    {10, 10, 10, 10, 10, 20},
                    {10, 10, 10, 11, 11, 20}};
        case F::E6PyramidInvert:
        case F::E6Wall:
            return {{10, 10, 10, 20, 20, 20}, {10, 10, 10, 20, 21, 20}, {10, 20, 20, 21, 21, 21},
                    {10, 11, 11, 20, 20, 20}, {10, 10, 10, 10, 20, 10}, {10, 10, 10, 11, 20, 11}};
        case F::E7Classic:
            return {{10, 10, 10, 20, 10, 20, 20}, {10, 10, 10, 21, 10, 20, 20}, {10, 10, 10, 10, 10, 20, 20},
                    {10, 10, 11, 11, 11, 20, 20}, {10, 10, 20, 20, 20, 20, 20}, {10, 10, 20, 20, 20, 21, 21}};
        case F::E7U:
            return {{10, 10, 10, 10, 10, 20, 20},
                    {10, 10, 10, 11, 11, 20, 20},
                    {10, 10, 10, 20, 20, 21, 21},
                    {10, 11, 10, 10, 10, 20, 20},
                    {10, 11, 10, 20, 20, 21, 21}};
        case F::E7Colonel:
            return {{10, 10, 10, 10, 10, 20, 20}, {10, 10, 11, 11, 11, 20, 20}, {10, 10, 20, 20, 20, 21, 21},
                    {10, 10, 20, 21, 20, 20, 20}, {10, 10, 10, 11, 10, 20, 20}, {10, 10, 20, 11, 20, 21, 21}};
        case F::E8Classic:
        case F::E8Square:
            return {{10, 10, 10, 10, 10, 20, 20, 20},
                    {10, 10, 10, 11, 11, 20, 20, 20},
                    {10, 10, 10, 11, 11, 20, 21, 20},
                    {10, 10, 10, 11, 11, 11, 20, 11}};
    }
    // The switch has no default, so compilers can warn about an enumerator without a case. Such a
    // formation ends here with no pattern to draw.
    return {};
}

FightFormation ChallengeCatalogue::GetRandomFormation(int size) {
    return CollectionsExtensions::GetRandom(GetFormations(size));
}

// Picks a size, a formation of that size and a pattern for that formation, then draws one enemy
// kind per distinct pattern value. The pool must have a candidate for each group the pattern may
// ask for: an entry of that role or one of role 0.
FightDescriptor ChallengeCatalogue::CreateLogicalFightDescriptor(std::span<const EnemyRole> pool,
                                                                 float sizeRule) {
    engine::Random& random = engine::Engine::Current().random;
    // sizeRule is the chance of each further enemy. With 0.5, sizes 3, 4, 5, 6 and 7 come up in
    // 50, 25, 12.5, 6.25 and 3.125 percent of fights, and size 8 takes the remaining 3.125.
    int size = kSmallestFight;
    while (size < kLargestFight && random.Range(0.f, 1.f) < sizeRule) ++size;

    // The filler kind is overwritten in each slot the pattern covers, and the writes below rely on
    // the pattern being no longer than size.
    std::vector<EnemyType> enemies(static_cast<size_t>(size), EnemyType::ClassicWhite);
    const FightFormation formation = GetRandomFormation(size);
    const std::vector<int32_t> pattern =
        CollectionsExtensions::GetRandom(GetFormationAlternatives(formation));

    std::vector<EnemyRole> candidates;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const int32_t value = pattern[i];
        const auto seen = pattern.begin() + static_cast<std::ptrdiff_t>(i);
        // The search covers only the slots before i. In {10, 20, 10} the last slot finds its 10 at
        // slot 0 and is skipped, since it was filled then.
        if (std::find(pattern.begin(), seen, value) != seen) continue;  // drawn at its first slot

        // 11 and 21 draw from the same entries as 10 and 20, but on their own.
        const int32_t group = value / 10 * 10;
        // The vector lives outside the loop to reuse its storage, so leftovers of the previous
        // value must go first.
        candidates.clear();
        for (const EnemyRole& entry : pool)
            if (value == 0 || entry.role == group || entry.role == 0) candidates.push_back(entry);
        // The drawn entry stays in the pool, so 10 and 11 can end up as the same kind.
        const EnemyType type = CollectionsExtensions::GetRandom(candidates).type;
        // Starting at i is enough, because no earlier slot holds this value.
        for (size_t slot = i; slot < pattern.size(); ++slot)
            if (pattern[slot] == value) enemies[slot] = type;
    }
    return FightDescriptor(std::move(enemies), formation);
}

std::vector<FightDescriptor> ChallengeCatalogue::CreateLogicalFightDescriptors(
    std::span<const EnemyRole> pool, int amount, float sizeRule) {
    std::vector<FightDescriptor> fights;
    // A negative amount cast to size_t would become a huge reservation, so it is clamped to 0. The
    // loop then does not run and the list is empty.
    fights.reserve(static_cast<size_t>(std::max(amount, 0)));
    for (int i = 0; i < amount; ++i) fights.push_back(CreateLogicalFightDescriptor(pool, sizeRule));
    return fights;
}

// The clock seed makes the order differ from run to run. For a repeatable order, pass your own
// keys to the second Shuffle overload.
ChallengeCatalogue::ShuffleRandom::ShuffleRandom()
    : generator_(static_cast<std::mt19937::result_type>(
          std::chrono::steady_clock::now().time_since_epoch().count())) {}

// Both bounds are inclusive. The distribution is rebuilt on each call, so the sequence depends on
// generator_ alone, which each call advances without a lock.
int32_t ChallengeCatalogue::ShuffleRandom::Next() {
    return std::uniform_int_distribution<int32_t>(0, 2147483646)(generator_);
}

// This generator is separate from the engine's, so drawing shuffle keys leaves the engine's random
// sequence alone. As a static object with a constructor, it should not be used from static
// initialisers in other source files.
ChallengeCatalogue::ShuffleRandom ChallengeCatalogue::rand;

std::vector<FightDescriptor> ChallengeCatalogue::Shuffle(std::vector<FightDescriptor> fights) {
    return Shuffle(std::move(fights), [] { return rand.Next(); });
}

// Draws one key per fight in input order, then sorts indices by key instead of moving fights
// during the sort. Keys {7, 2, 7} give the order 1, 0, 2.
std::vector<FightDescriptor> ChallengeCatalogue::Shuffle(std::vector<FightDescriptor> fights,
                                                         const std::function<int32_t()>& nextKey) {
    std::vector<int32_t> keys(fights.size());
    for (int32_t& key : keys) key = nextKey();
    std::vector<size_t> order(fights.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Keys are fixed before sorting because the comparison must stay consistent. Stability keeps
    // fights with equal keys in input order, so the same keys give the same result.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });

    std::vector<FightDescriptor> shuffled;
    shuffled.reserve(fights.size());
    // Each index occurs once in order, so no fight is read after it has been moved from.
    for (size_t index : order) shuffled.push_back(std::move(fights[index]));
    return shuffled;
}

// Keeps the order of the lists and of the fights within them. Elements of an initializer_list are
// const, so the fights are copied.
std::vector<FightDescriptor> ChallengeCatalogue::Join(
    std::initializer_list<std::vector<FightDescriptor>> lists) {
    std::vector<FightDescriptor> joined;
    for (const auto& list : lists) joined.insert(joined.end(), list.begin(), list.end());
    return joined;
}

}  // namespace QUOR::Levels::RpgIsoFight
