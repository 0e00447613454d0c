/*
 * Forwards the effects' requests to the functions held in one shared Access, which Install
 * replaces as a whole. The effects keep no pointer to a canon: each start and stop asks again, so
 * a canon that is gone by then is simply passed over.
 */
#include "effects/special/playfield/canon_special_effects.h"

namespace {

// A local static is built on the first call, so Install works even if called during another file's
// static initialisation.
ParticleCanons::Access& Current() {
    static ParticleCanons::Access access;
    return access;
}

}  // namespace

void ParticleCanons::Install(Access access) {
    Current() = std::move(access);
}

QUOR::Levels::RpgIsoFight::ChickenCanonManager* ParticleCanons::ChickenCanonManager() {
    // Calling an empty std::function throws, so each forwarder tests its own entry first; an
    // Access may be filled in only partly.
    return Current().chickenCanonManager ? Current().chickenCanonManager() : nullptr;
}

void ParticleCanons::SetChickenRates(QUOR::Levels::RpgIsoFight::ChickenCanonManager& manager, int rate) {
    if (Current().setChickenRates) Current().setChickenRates(manager, rate);
}

bool ParticleCanons::SetEmissionRate(Kind kind, int rate) {
    // False means either that no function is installed or that the function reported no canon.
    return Current().setEmissionRate && Current().setEmissionRate(kind, rate);
}

bool ParticleCanons::SetNeonRainColors(engine::Color color1, engine::Color color2) {
    return Current().setNeonRainColors && Current().setNeonRainColors(color1, color2);
}

void ChickenCanonSpecialEffect::StartEffect() {
    if (!ActionAtStart) return;
    if (auto* manager = ParticleCanons::ChickenCanonManager()) ActionAtStart(*manager);
}

void ChickenCanonSpecialEffect::StopEffect() {
    if (auto* manager = ParticleCanons::ChickenCanonManager()) ParticleCanons::SetChickenRates(*manager, 0);
}

void NeonRainCanonSpecialEffect::StartEffect() {
    // The rate first, then the two colours.
    if (ParticleCanons::SetEmissionRate(ParticleCanons::Kind::NeonRain, EmissionRateAtStart))
        ParticleCanons::SetNeonRainColors(Color1, Color2);
}

void NeonRainCanonSpecialEffect::StopEffect() {
    ParticleCanons::SetEmissionRate(ParticleCanons::Kind::NeonRain, 0);
}
