#pragma once
// The particle canons of the level scene: two chicken emitters under their manager, neon rain, sakura
// petals and snow. They emit nothing until a challenge's canon effect sets their rate, and push their
// settings to their emitter every frame, so a change shows on the next frame. Outside challenge mode each
// removes itself when started.

#include <memory>

#include "challenge/types/fight_types.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/particle_system.h"
#include "toolkit/base/members.h"

namespace engine {
class Texture;
}  // namespace engine

namespace QUOR::Levels::RpgIsoFight {

// What every canon shares: the emitter of its object (which is also its renderer), its rate and its
// removal outside challenge mode.
class ParticleCanon : public engine::Component {
public:
    int EmissionRate() const { return emissionRate_; }  // particles a second
    void SetEmissionRate(int rate) { emissionRate_ = rate; }

    engine::Ref<engine::ParticleSystem> particles;          // taken when created
    engine::Ref<engine::ParticleSystem> particlesRenderer;  // the same component: it draws what it emits

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    int emissionRate_ = 0;
};

class ChickenCanon;

// The parent of the two chicken emitters; owns the three chicken pictures.
class ChickenCanonManager : public engine::Component {
public:
    static ChickenCanonManager* Instance();

    // Scene settings.
    std::shared_ptr<engine::Texture> classicWhite;
    std::shared_ptr<engine::Texture> classicBlack;
    std::shared_ptr<engine::Texture> classicBrown;

    ChickenCanon* Canon1() const { return canon1_.Get(); }
    ChickenCanon* Canon2() const { return canon2_.Get(); }
    void SetCanon1(ChickenCanon* canon) { canon1_ = canon; }
    void SetCanon2(ChickenCanon* canon) { canon2_ = canon; }

    // The picture of one of the three classic chickens; throws std::invalid_argument for any other kind.
    engine::Texture* GetChickenTexture(EnemyType chickenType) const;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<ChickenCanon> canon1_;
    engine::Ref<ChickenCanon> canon2_;
};

class ChickenCanon : public ParticleCanon {
public:
    static void DeclareMembers(KestradToolbox::Members<ChickenCanon>& m);

    EnemyType ChickenType() const { return chickenType_; }
    void SetChickenType(EnemyType type) { chickenType_ = type; }
    // The range of a new chicken's size: x the smallest, y the largest.
    engine::Vec2 MinMaxSize() const { return minMaxSize_; }
    void SetMinMaxSize(engine::Vec2 range) { minMaxSize_ = range; }

protected:
    void Start() override {}  // the manager removes the chickens with itself
    void Update() override;

private:
    EnemyType chickenType_ = EnemyType::ClassicWhite;
    engine::Vec2 minMaxSize_{0, 0};
};

class NeonRainCanon : public ParticleCanon {
public:
    static void DeclareMembers(KestradToolbox::Members<NeonRainCanon>& m);
    static NeonRainCanon* Instance();

    // The two neons of the night city (8-bit (0, 156, 255, 1) and (234, 0, 255, 1), each channel / 255).
    static constexpr engine::Color VozududNeon1 = engine::Color::Rgba8(0, 156, 255, 1);
    static constexpr engine::Color VozududNeon2 = engine::Color::Rgba8(234, 0, 255, 1);

    // The two trail colours; each drop takes one of them, opaque at its head, clear at its tail.
    engine::Color Color1() const { return color1_; }
    void SetColor1(engine::Color color) { color1_ = color; }
    engine::Color Color2() const { return color2_; }
    void SetColor2(engine::Color color) { color2_ = color; }

protected:
    void Update() override;

private:
    engine::Color color1_{0, 0, 0, 0};
    engine::Color color2_{0, 0, 0, 0};
};

class SakuraCanon : public ParticleCanon {
public:
    static void DeclareMembers(KestradToolbox::Members<SakuraCanon>& m);
    static SakuraCanon* Instance();
};

class SnowCanon : public ParticleCanon {
public:
    static void DeclareMembers(KestradToolbox::Members<SnowCanon>& m);
    static SnowCanon* Instance();
};

// Lets the challenges' canon effects, in the layer below, reach the canons of the current scene.
void InstallCanonEffectAccess();

}  // namespace QUOR::Levels::RpgIsoFight
