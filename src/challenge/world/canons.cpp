/*
 * Drives the scene's particle emitters from values that other code sets. Setters only store a
 * value; each canon's Update copies it to the particle system, with the derived versions adding
 * texture, size or trail colours to the shared rate. Challenge effects come in through the
 * callbacks installed at the end, which look up the scene's canon at call time and then use those
 * same setters.
 */
#include "challenge/world/canons.h"

#include <stdexcept>
#include <string>

#include "data/state/data_manager.h"
#include "effects/special/playfield/canon_special_effects.h"
#include "engine/core/engine.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "toolkit/base/scene_singleton.h"

namespace QUOR::Levels::RpgIsoFight {

namespace {

bool InChallengeMode() {
    return DataManager::Instance().CurrentGameMode == DataManager::GameMode::Challenge;
}

// A trail of one colour, opaque at its head and clear at its tail.
engine::ColorGradient Fading(engine::Color color) {
    // The colour's own alpha is dropped, so VozududNeon1, whose alpha is only 1/255, still starts
    // fully opaque.
    return {{color.r, color.g, color.b, 1}, {color.r, color.g, color.b, 0}};
}

// A template because each canon registers its members under its own concrete type, although the
// rate accessors come from the shared base.
template <typename Canon>
void DeclareRate(KestradToolbox::Members<Canon>& m) {
    m.Property("EmissionRate", &Canon::EmissionRate, &Canon::SetEmissionRate);
}

}  // namespace

// --- every canon

void ParticleCanon::Awake() {
    particles = GetComponent<engine::ParticleSystem>();
    particlesRenderer = particles;
}

void ParticleCanon::Start() {
    // Destroys the whole object, not just this component, so anything else attached to it goes
    // too.
    if (!InChallengeMode()) engine::Engine::Current().Destroy(GetObject());
}

// An override has to call this itself, or its emission rate never reaches the emitter.
void ParticleCanon::Update() {
    if (particles) particles->rateOverTime = static_cast<float>(EmissionRate());
}

// --- chickens

ChickenCanonManager* ChickenCanonManager::Instance() {
    return KestradToolbox::SceneSingleton<ChickenCanonManager>::Find();
}

// Tells the emitters apart by a digit in the object name. '1' is tested first, so a name holding
// both digits counts as the first canon; among several matches the last one found wins, and a name
// with neither digit is ignored.
void ChickenCanonManager::Awake() {
    for (ChickenCanon* canon : GetObject().GetComponentsInChildren<ChickenCanon>()) {
        const std::string& name = canon->GetObject().name;
        if (name.find('1') != std::string::npos)
            canon1_ = canon;
        else if (name.find('2') != std::string::npos)
            canon2_ = canon;
    }
}

void ChickenCanonManager::Start() {
    if (!InChallengeMode()) engine::Engine::Current().Destroy(GetObject());
}

// The pointer is borrowed: the manager's shared pointers keep the texture alive. It is null when
// that scene setting was left empty.
engine::Texture* ChickenCanonManager::GetChickenTexture(EnemyType chickenType) const {
    switch (chickenType) {
        case EnemyType::ClassicWhite:
            return classicWhite.get();
        case EnemyType::ClassicBlack:
            return classicBlack.get();
        case EnemyType::ClassicBrown:
            return classicBrown.get();
        default:
            throw std::invalid_argument("Chicken type " + ToString(chickenType) +
                                        "is not implemented in ChickenCanonManager");
    }
}

void ChickenCanon::DeclareMembers(KestradToolbox::Members<ChickenCanon>& m) {
    DeclareRate(m);
    m.Property("MinMaxSize", &ChickenCanon::MinMaxSize, &ChickenCanon::SetMinMaxSize);
}

void ChickenCanon::Update() {
    if (!particles) return;
    // Without a manager the texture stays as it was, but rate and size are still pushed. With one,
    // a type other than the three classic chickens throws here, before the rate and size of this
    // frame are written.
    if (auto* manager = ChickenCanonManager::Instance())
        particlesRenderer->GetMaterial().SetMainTexture(manager->GetChickenTexture(ChickenType()));
    ParticleCanon::Update();
    particles->startSize = engine::FloatRange(minMaxSize_.x, minMaxSize_.y);
}

// --- neon rain

void NeonRainCanon::DeclareMembers(KestradToolbox::Members<NeonRainCanon>& m) {
    DeclareRate(m);
    m.Property("Color1", &NeonRainCanon::Color1, &NeonRainCanon::SetColor1)
        .Property("Color2", &NeonRainCanon::Color2, &NeonRainCanon::SetColor2);
}

NeonRainCanon* NeonRainCanon::Instance() {
    return KestradToolbox::SceneSingleton<NeonRainCanon>::Find();
}

void NeonRainCanon::Update() {
    ParticleCanon::Update();
    if (!particles) return;
    // The emitter gets both gradients anew each frame, so a colour set through the callbacks shows
    // at the next update.
    particles->trails.colorOverTrail = Fading(color1_);
    particles->trails.colorOverTrailAlternative = Fading(color2_);
}

// --- petals and snow

void SakuraCanon::DeclareMembers(KestradToolbox::Members<SakuraCanon>& m) {
    DeclareRate(m);
}

SakuraCanon* SakuraCanon::Instance() {
    return KestradToolbox::SceneSingleton<SakuraCanon>::Find();
}

void SnowCanon::DeclareMembers(KestradToolbox::Members<SnowCanon>& m) {
    DeclareRate(m);
}

SnowCanon* SnowCanon::Instance() {
    return KestradToolbox::SceneSingleton<SnowCanon>::Find();
}

// --- the canon effects' way in

void InstallCanonEffectAccess() {
    using Kind = ParticleCanons::Kind;
    // The callbacks capture nothing and search for their canon on each call, so one installation
    // keeps working when the scene and its canons are replaced.
    ParticleCanons::Install({
        .chickenCanonManager = [] { return ChickenCanonManager::Instance(); },
        .setChickenRates =
            [](ChickenCanonManager& manager, int rate) {
                // Each emitter is checked separately, so a scene with only one of them still has
                // its rate set.
                if (ChickenCanon* canon = manager.Canon1()) canon->SetEmissionRate(rate);
                if (ChickenCanon* canon = manager.Canon2()) canon->SetEmissionRate(rate);
            },
        .setEmissionRate =
            [](Kind kind, int rate) {
                ParticleCanon* canon = nullptr;
                switch (kind) {
                    case Kind::NeonRain:
                        canon = NeonRainCanon::Instance();
                        break;
                    case Kind::Sakura:
                        canon = SakuraCanon::Instance();
                        break;
                    case Kind::Snow:
                        canon = SnowCanon::Instance();
                        break;
                }
                // False tells the caller that the current scene has no such canon and that nothing
                // was changed.
                if (!canon) return false;
                canon->SetEmissionRate(rate);
                return true;
            },
        .setNeonRainColors =
            [](engine::Color color1, engine::Color color2) {
                NeonRainCanon* rain = NeonRainCanon::Instance();
                if (!rain) return false;
                rain->SetColor1(color1);
                rain->SetColor2(color2);
                return true;
            },
    });
}

}  // namespace QUOR::Levels::RpgIsoFight
