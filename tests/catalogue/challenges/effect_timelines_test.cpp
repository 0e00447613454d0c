// The effect timelines of the 55 challenges: whole, well formed and built anew on every read; the rows
// given by a rule; the chicken-canon set-ups and the neon-rain colours.

#include <array>
#include <cmath>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/challenges/challenge_builder.h"
#include "catalogue_fixture.h"

namespace catalogue_testing {
namespace {

using namespace QUOR::Levels::RpgIsoFight::ChallengeBuilder;

// Challenge N's number of effects at index N - 1, rule rows included.
constexpr std::array<size_t, 55> kEffectCounts = {6,  44,  5,  23, 11, 11, 10, 11,  12, 42, 18, 14, 72, 12,
                                                  24, 25,  75, 28, 25, 72, 4,  9,   30, 6,  1,  10, 4,  27,
                                                  65, 69,  29, 10, 11, 5,  60, 6,   3,  7,  18, 24, 4,  4,
                                                  43, 101, 2,  13, 6,  12, 4,  169, 57, 57, 50, 41, 80};

// Takes the challenge number, 1 to 55, and adds the offset of 4 to get the variation. Each call
// builds a new descriptor, which the tests use to compare two reads.
std::shared_ptr<ChallengeDescriptor> Build(int challenge) {
    return Catalogue::GetChallengeDescriptor(challenge + 4);
}

// Recognises the two wave effects by their dynamic type;
// EveryChallengeHoldsItsWholeTimelineAnewOnEveryRead demands a start beat from these.
bool IsWave(const SpecialEffectBase& effect) {
    return dynamic_cast<const MicroticksWaveSpecialEffect*>(&effect) ||
           dynamic_cast<const ZoomWaveSpecialEffect*>(&effect);
}

TEST_F(CatalogueTest, EveryChallengeHoldsItsWholeTimelineAnewOnEveryRead) {
    // Cross-checks the table itself: a count mistyped in one entry changes the sum and fails here
    // before any challenge is built.
    EXPECT_EQ(std::accumulate(kEffectCounts.begin(), kEffectCounts.end(), size_t{0}), 1581u);
    for (int n = 1; n <= 55; ++n) {
        SCOPED_TRACE("challenge " + std::to_string(n));
        // Both descriptors live until the end of the pass. Were the first released before the
        // second was built, an address could be reused and the comparison of addresses would mean
        // nothing.
        const auto first = Build(n);
        const auto again = Build(n);
        ASSERT_EQ(first->SpecialEffects.size(), kEffectCounts[static_cast<size_t>(n - 1)]);
        // Has to be an ASSERT, since the loop indexes both lists with one counter and would run
        // past the end of a shorter second list.
        ASSERT_EQ(again->SpecialEffects.size(), first->SpecialEffects.size());
        for (size_t i = 0; i < first->SpecialEffects.size(); ++i) {
            SCOPED_TRACE("row " + std::to_string(i + 1));
            const SpecialEffectBase& effect = *first->SpecialEffects[i];
            const SpecialEffectBase& twin = *again->SpecialEffects[i];
            EXPECT_NE(&effect, &twin) << "no effect object is shared between two reads";
            EXPECT_EQ(twin.Name(), effect.Name());
            EXPECT_EQ(twin.StartBeat, effect.StartBeat);
            EXPECT_EQ(twin.EndBeat, effect.EndBeat);
            EXPECT_FALSE(effect.IsStarted);
            // Either beat may be absent, and a window open at one end has no length to check.
            // Where both are set the comparison is strict, so a window of zero beats fails too.
            if (effect.StartBeat && effect.EndBeat) {
                EXPECT_LT(*effect.StartBeat, *effect.EndBeat);
            }
            if (IsWave(effect)) {
                EXPECT_TRUE(effect.StartBeat) << "a wave counts its periods from its start";
            }
        }
    }
}

// The rows a rule appends after the listed ones: back-to-back windows of `period` beats from `first`, the
// blended setting alternating between the two rows of a turn.
struct RuleCase {
    int challenge;
    // With the listed rows before it this gives the whole count: for challenge 29, 27 listed rows
    // and 38 rule rows make the 65 of kEffectCounts.
    size_t firstRow;  // counted from 1
    size_t rows;
    float first;
    float period;
    // Indexed by the row's parity, then by start or end. The first row ends on the value the
    // second starts from, and the second ends where the first began, so the blend has no jump: 1.5
    // to 0.6, then 0.6 to 1.5.
    float value[2][2];  // start and end value of the turn's first and second row
};

// What a rule row blends: the tick-speed ratio, or the vortex's angle.
std::pair<float, std::optional<float>> Blended(const SpecialEffectBase& effect) {
    // The pointer cast yields null for another type, which lets the function go on to the vortex.
    if (const auto* speed = dynamic_cast<const TickSpeedModifierSpecialEffect*>(&effect))
        return {speed->StartRatio, speed->EndRatio};
    // The cast to a reference throws std::bad_cast when the effect is not a vortex either, so a
    // rule row of an unexpected type fails the test instead of yielding made-up values.
    const auto& vortex = dynamic_cast<const VortexSpecialEffect&>(effect);
    return {vortex.StartAngle, vortex.EndAngle};
}

TEST_F(CatalogueTest, RuleRowsFollowTheirRulesAfterTheListedRows) {
    const RuleCase cases[] = {
        {29, 28, 38, 192, 4, {{1.5f, 0.6f}, {0.6f, 1.5f}}},  // nineteen pulses from beat 192 to 344
        {43, 18, 26, 32, 16, {{45, -45}, {-45, 45}}},        // thirteen swings from beat 32 to 448
        {50, 124, 46, 48, 2, {{0.4f, 2}, {2, 0.4f}}},        // 23 pulses from beat 48 to 140
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE("challenge " + std::to_string(c.challenge));
        // Copies the list of shared pointers. The descriptor is a temporary that goes away at the
        // end of this statement, and the copied pointers keep the effects alive.
        const auto effects = Build(c.challenge)->SpecialEffects;
        // Proves that nothing follows the rule's rows and also guards the indexing below: for
        // challenge 43, 17 listed rows plus 26 make 43.
        ASSERT_EQ(effects.size(), c.firstRow - 1 + c.rows) << "the rule's rows come last";
        const size_t from = c.firstRow - 1;
        for (size_t k = 0; k < c.rows; ++k) {
            const SpecialEffectBase& effect = *effects[from + k];
            SCOPED_TRACE("rule row " + std::to_string(k + 1));
            // Each row starts where the one before it ends. For challenge 29 the last row, k = 37,
            // starts at 192 + 4 * 37 = 340 and ends at 344. These are small whole numbers, which a
            // float holds exactly, so plain equality is enough.
            const float start = c.first + c.period * static_cast<float>(k);
            EXPECT_EQ(effect.StartBeat, start);
            EXPECT_EQ(effect.EndBeat, start + c.period);
            const auto [startValue, endValue] = Blended(effect);
            EXPECT_EQ(startValue, c.value[k % 2][0]);
            EXPECT_EQ(endValue, c.value[k % 2][1]);
        }
        // Only the swings of challenge 43 are vortices, and a vortex has radii beside its angle.
        // The last row is taken as the sample: its radius stays at one half from start to end.
        if (c.challenge == 43) {
            const auto& vortex = dynamic_cast<const VortexSpecialEffect&>(*effects.back());
            EXPECT_EQ(vortex.StartRadius, engine::Vec2(0.5f, 0.5f));
            EXPECT_EQ(vortex.EndRadius, engine::Vec2(0.5f, 0.5f));
        }
    }
}

TEST_F(CatalogueTest, TheFinaleDancersOfChallenge50StandWhereverTheDrawPutsThem) {
    // kFirst is an index from 0, so the dancers fill rows 60 to 123 and end right before row 124,
    // where the rule rows of this challenge begin.
    constexpr size_t kFirst = 59, kDancers = 64;
    const auto first = Build(50)->SpecialEffects;
    const auto again = Build(50)->SpecialEffects;
    int samePlaces = 0;
    for (size_t k = 0; k < kDancers; ++k) {
        SCOPED_TRACE("dancer " + std::to_string(k + 1));
        const auto& dancer = dynamic_cast<const QuilloSpecialEffect&>(*first[kFirst + k]);
        // One dancer enters every half beat, from 548 to 579.5 for the last. Halves are exact in a
        // float, so equality holds here as well.
        EXPECT_EQ(dancer.StartBeat, 548 + 0.5f * static_cast<float>(k));
        EXPECT_FALSE(dancer.EndBeat) << "they stay to the end";
        EXPECT_EQ(dancer.Dance, 4);
        EXPECT_FALSE(dancer.End);
        const Quillo& at = dancer.Start;
        EXPECT_EQ(at.Size, 1);
        EXPECT_EQ(at.Opacity, 1);
        EXPECT_GE(at.PositionOnCanvas.x, 0);
        EXPECT_LE(at.PositionOnCanvas.x, 1);
        EXPECT_GE(at.PositionOnCanvas.y, 0);
        EXPECT_LE(at.PositionOnCanvas.y, 1);
        EXPECT_GE(at.Rotation, 0);
        // The upper bound is 359 and not 360, because a full turn would be the same pose as 0.
        EXPECT_LE(at.Rotation, 359);
        EXPECT_EQ(at.Rotation, std::floor(at.Rotation)) << "whole degrees";
        const auto& twin = dynamic_cast<const QuilloSpecialEffect&>(*again[kFirst + k]);
        samePlaces += twin.Start == dancer.Start ? 1 : 0;
    }
    // Two draws may coincide by chance, so a few equal starts are tolerated. A fixed list, or one
    // drawn once and reused, would give 64.
    EXPECT_LT(samePlaces, 3) << "each read draws its dancers anew";
}

// The challenge's chicken-canon rows, in order.
std::vector<const ChickenCanonSpecialEffect*> ChickenRows(
    int challenge, std::vector<std::shared_ptr<SpecialEffectBase>>& keep) {
    // The returned raw pointers do not own their effects. The caller's keep does, so it has to
    // outlive them, and a second call with the same keep can release the effects of the first.
    keep = Build(challenge)->SpecialEffects;
    std::vector<const ChickenCanonSpecialEffect*> rows;
    for (const auto& effect : keep)
        if (const auto* row = dynamic_cast<const ChickenCanonSpecialEffect*>(effect.get()))
            rows.push_back(row);
    return rows;
}

TEST_F(CatalogueTest, ChickenCanonSetUpsArmTheWhiteCanonThenTheBlackOne) {
    const struct {
        int challenge;
        size_t row;  // among the challenge's chicken-canon rows
        int rate;
        engine::Vec2 whiteSizes, blackSizes;
    } cases[] = {
        {37, 0, 10, {0.5f, 1}, {0.5f, 1}},
        {37, 1, 30, {0.5f, 2}, {0.5f, 2}},
        {38, 0, 1, {1, 2}, {1, 3}},
        {49, 0, 10, {0.5f, 1}, {0.5f, 1}},
        {50, 0, 40, {0.5f, 1.5f}, {0.5f, 1.5f}},
    };
    // The manager is added only after both children carry their canons, and the two asserts make
    // sure it resolves them to the right ones before any set-up runs.
    engine::Object& chickens = engine.CreateObject("Chicken Canons");
    auto& white = chickens.Child("Chicken Canon 1").AddComponent<ChickenCanon>();
    auto& black = chickens.Child("Chicken Canon 2").AddComponent<ChickenCanon>();
    auto& manager = chickens.AddComponent<ChickenCanonManager>();
    ASSERT_EQ(manager.Canon1(), &white);
    ASSERT_EQ(manager.Canon2(), &black);
    for (const auto& c : cases) {
        SCOPED_TRACE("challenge " + std::to_string(c.challenge) + ", set-up " + std::to_string(c.row + 1));
        // Resets both canons to values that no case expects. Without it a set-up that did nothing
        // could pass on leftovers, as the first row of challenge 37 and that of 49 want the same
        // rate and sizes.
        for (ChickenCanon* canon : {&white, &black}) {
            canon->SetEmissionRate(0);
            canon->SetMinMaxSize({0, 0});
            canon->SetChickenType(EnemyType::ClassicBrown);
        }
        std::vector<std::shared_ptr<SpecialEffectBase>> keep;
        const auto rows = ChickenRows(c.challenge, keep);
        ASSERT_GT(rows.size(), c.row);
        // Runs the start action by hand with the manager, so no level and no beat counter are
        // needed.
        rows[c.row]->ActionAtStart(manager);
        EXPECT_EQ(white.EmissionRate(), c.rate);
        EXPECT_EQ(white.MinMaxSize(), c.whiteSizes);
        EXPECT_EQ(white.ChickenType(), EnemyType::ClassicWhite);
        EXPECT_EQ(black.EmissionRate(), c.rate);
        EXPECT_EQ(black.MinMaxSize(), c.blackSizes);
        EXPECT_EQ(black.ChickenType(), EnemyType::ClassicBlack);
    }
}

TEST_F(CatalogueTest, EveryNeonRainFallsInTheCitysTwoNeons) {
    int rains = 0;
    for (int n = 1; n <= 55; ++n) {
        // The descriptor needs a name of its own: looping directly over Build(n)->SpecialEffects
        // could destroy the temporary, and the list with it, before the first pass.
        const auto descriptor = Build(n);
        for (const auto& effect : descriptor->SpecialEffects)
            if (const auto* rain = dynamic_cast<const NeonRainCanonSpecialEffect*>(effect.get())) {
                ++rains;
                EXPECT_EQ(rain->Color1, NeonRainCanon::VozududNeon1) << "challenge " << n;
                EXPECT_EQ(rain->Color2, NeonRainCanon::VozududNeon2) << "challenge " << n;
                EXPECT_GT(rain->EmissionRateAtStart, 0);
            }
    }
    // The colour checks run only where a rain is found, so this total keeps the test from passing
    // when the rains are missing.
    EXPECT_EQ(rains, 14);
}

}  // namespace
}  // namespace catalogue_testing
