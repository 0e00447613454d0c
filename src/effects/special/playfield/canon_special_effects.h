#pragma once
// The effects that switch the particle canons of the level scene on and off: the two chicken canons, the
// neon rain, the sakura petals and the snow. Each sets its canon going when its window opens and stops its
// emission when the window closes; a scene without that canon makes it do nothing.
//
// The canons belong to the fight world, a layer above this one: it fills in ParticleCanons, through which
// these effects reach them.

#include <functional>
#include <string_view>
#include <utility>

#include "effects/special/special_effect_base.h"
#include "engine/core/math.h"

namespace QUOR::Levels::RpgIsoFight {
class ChickenCanonManager;
}

// The canons of the current scene as the canon effects see them. Until the fight world installs its
// access, every canon counts as absent.
class ParticleCanons {
public:
    enum class Kind { NeonRain, Sakura, Snow };

    struct Access {
        // The scene's chicken-canon manager, or nullptr.
        std::function<QUOR::Levels::RpgIsoFight::ChickenCanonManager*()> chickenCanonManager;
        // Sets the emission rate of both chicken canons of the manager (each that exists).
        std::function<void(QUOR::Levels::RpgIsoFight::ChickenCanonManager&, int)> setChickenRates;
        // Sets the emission rate (particles a second) of the scene's canon of that kind; false when the
        // scene has none.
        std::function<bool(Kind, int)> setEmissionRate;
        // Sets the neon rain's two trail colours; false when the scene has no neon rain.
        std::function<bool(engine::Color, engine::Color)> setNeonRainColors;
    };

    static void Install(Access access);

    // The same operations, with an absent canon (or no access) doing nothing.
    static QUOR::Levels::RpgIsoFight::ChickenCanonManager* ChickenCanonManager();
    static void SetChickenRates(QUOR::Levels::RpgIsoFight::ChickenCanonManager& manager, int rate);
    static bool SetEmissionRate(Kind kind, int rate);
    static bool SetNeonRainColors(engine::Color color1, engine::Color color2);
};

// Runs the challenge's set-up of the two chicken canons at its start (their rate, sizes and chicken
// kind); stops both at its end.
class ChickenCanonSpecialEffect : public SpecialEffectBase {
public:
    using Action = std::function<void(QUOR::Levels::RpgIsoFight::ChickenCanonManager&)>;

    explicit ChickenCanonSpecialEffect(Action actionAtStart) : ActionAtStart(std::move(actionAtStart)) {}

    Action ActionAtStart;

    std::string_view Name() const override { return "ChickenCanonSpecialEffect"; }
    void StartEffect() override;
    void UpdateEffect() override {}
    void StopEffect() override;
};

// Sets the neon rain going with its two trail colours.
class NeonRainCanonSpecialEffect : public SpecialEffectBase {
public:
    NeonRainCanonSpecialEffect(int emissionRateAtStart, engine::Color color1, engine::Color color2)
        : EmissionRateAtStart(emissionRateAtStart), Color1(color1), Color2(color2) {}

    int EmissionRateAtStart;  // drops a second
    engine::Color Color1;
    engine::Color Color2;

    std::string_view Name() const override { return "NeonRainCanonSpecialEffect"; }
    void StartEffect() override;
    void UpdateEffect() override {}
    void StopEffect() override;
};

// The two canons that only take a rate: petals and snow.
template <ParticleCanons::Kind K>
class EmissionCanonSpecialEffect : public SpecialEffectBase {
public:
    explicit EmissionCanonSpecialEffect(int emissionRateAtStart) : EmissionRateAtStart(emissionRateAtStart) {}

    int EmissionRateAtStart;  // particles a second

    void StartEffect() override { ParticleCanons::SetEmissionRate(K, EmissionRateAtStart); }
    void UpdateEffect() override {}
    void StopEffect() override { ParticleCanons::SetEmissionRate(K, 0); }
};

class SakuraCanonSpecialEffect : public EmissionCanonSpecialEffect<ParticleCanons::Kind::Sakura> {
public:
    using EmissionCanonSpecialEffect::EmissionCanonSpecialEffect;
    std::string_view Name() const override { return "SakuraCanonSpecialEffect"; }
};

class SnowCanonSpecialEffect : public EmissionCanonSpecialEffect<ParticleCanons::Kind::Snow> {
public:
    using EmissionCanonSpecialEffect::EmissionCanonSpecialEffect;
    std::string_view Name() const override { return "SnowCanonSpecialEffect"; }
};
