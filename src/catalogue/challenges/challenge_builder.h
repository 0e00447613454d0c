#pragma once
// What the challenge builders share: the common fight shapes and the words an effect timeline is written
// in. A builder makes its pool, then its descriptor, then its effect timeline (rows in the order the
// scheduler visits them), then its fights.

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "catalogue/challenges/challenge_catalogue.h"
#include "challenge/world/canons.h"
#include "effects/special/playfield/boombox_special_effect.h"
#include "effects/special/playfield/canon_special_effects.h"
#include "effects/special/playfield/playfield_special_effects.h"
#include "effects/special/playfield/quillo_special_effect.h"
#include "effects/special/post/post_process_special_effects.h"
#include "effects/special/special_effect_base.h"

namespace QUOR::Levels::RpgIsoFight::ChallengeBuilder {

using EnemyPool = ChallengeCatalogue::EnemyPool;
using EffectList = std::vector<std::shared_ptr<SpecialEffectBase>>;

// Most challenges field this many generated fights, grown past 3 enemies with this rule.
inline constexpr int kLogicalFights = 20;
inline constexpr float kSizeRule = 0.5f;

// A pool of one kind, for the extra fight some challenges add.
inline EnemyPool OneKindPool(EnemyType type) {
    return {{type, 0}};
}

// The common shape: 20 generated fights, as they come.
inline std::vector<FightDescriptor> LogicalFights(const EnemyPool& pool) {
    return ChallengeCatalogue::CreateLogicalFightDescriptors(pool, kLogicalFights, kSizeRule);
}

// The common shape and one fight of a single kind, shuffled together.
inline std::vector<FightDescriptor> LogicalFightsWithOneKindFight(const EnemyPool& pool, EnemyType extra) {
    return ChallengeCatalogue::Shuffle(
        ChallengeCatalogue::Join({LogicalFights(pool), ChallengeCatalogue::CreateLogicalFightDescriptors(
                                                           OneKindPool(extra), 1, kSizeRule)}));
}

// The last world's enemies: the two Vozudud kinds (each listed twice) and a purple punk, any of them in any
// slot.
inline EnemyPool VozududPool() {
    return {{EnemyType::Vozudud1, 0},
            {EnemyType::Vozudud1, 0},
            {EnemyType::Vozudud2, 0},
            {EnemyType::Vozudud2, 0},
            {EnemyType::PunkPurple, 0}};
}

// A new, empty descriptor.
inline std::shared_ptr<ChallengeDescriptor> NewDescriptor() {
    return std::make_shared<ChallengeDescriptor>();
}

// --- an effect timeline: each row an effect with its window in song beats; an absent bound is open.
//
// A timeline lists its rows one a line in scheduling order (never sorted by start beat: where two rows act
// on one setting in a frame, the later row writes last), so the formatter is kept off it.

// The parameter records, written in their constructors' order.
using Glitch = GlitchSpecialEffect::GlitchParameters;  // displacement and colour, intensity then probability
using Wave = WaveSpecialEffect::WaveParameters;        // centre, amount, wave amount, wave speed
using Quillo = QuilloSpecialEffect::QuilloParameters;  // place on the canvas, size, rotation, opacity
using Demake = DemakeSpecialEffect::DemakeEffect;

template <std::derived_from<SpecialEffectBase> Effect>
std::shared_ptr<SpecialEffectBase> During(float start, float end, Effect effect) {
    auto row = std::make_shared<Effect>(std::move(effect));
    row->StartBeat = start;
    row->EndBeat = end;
    return row;
}
template <std::derived_from<SpecialEffectBase> Effect>
std::shared_ptr<SpecialEffectBase> From(float start, Effect effect) {
    auto row = std::make_shared<Effect>(std::move(effect));
    row->StartBeat = start;
    return row;
}
template <std::derived_from<SpecialEffectBase> Effect>
std::shared_ptr<SpecialEffectBase> Until(float end, Effect effect) {
    auto row = std::make_shared<Effect>(std::move(effect));
    row->EndBeat = end;
    return row;
}
template <std::derived_from<SpecialEffectBase> Effect>
std::shared_ptr<SpecialEffectBase> Always(Effect effect) {
    return std::make_shared<Effect>(std::move(effect));
}

// A chicken-canon set-up: white chickens from the first canon, then black ones from the second, each at
// `rate` a second with start sizes drawn from its range (x the smallest, y the largest).
inline void SetUpChickenCanons(ChickenCanonManager& chickens, int rate, engine::Vec2 whiteSizes,
                               engine::Vec2 blackSizes) {
    if (ChickenCanon* canon = chickens.Canon1()) {
        canon->SetEmissionRate(rate);
        canon->SetMinMaxSize(whiteSizes);
        canon->SetChickenType(EnemyType::ClassicWhite);
    }
    if (ChickenCanon* canon = chickens.Canon2()) {
        canon->SetEmissionRate(rate);
        canon->SetMinMaxSize(blackSizes);
        canon->SetChickenType(EnemyType::ClassicBlack);
    }
}

}  // namespace QUOR::Levels::RpgIsoFight::ChallengeBuilder
