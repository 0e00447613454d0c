#pragma once
// CPU-simulated particles drawn as camera-facing quads, all of a system in one batch, with optional trails.
//
// Times are seconds, angles degrees, lengths world units. A system emits along its transform's forward (+z)
// axis; rotate the object to aim it. Particles live in the object's space (Local) or stay where they were
// emitted (World).

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class Texture;

// A value drawn uniformly in [min, max] for each particle (constant when equal).
struct FloatRange {
    float min = 0, max = 0;
    FloatRange() = default;
    FloatRange(float constant) : min(constant), max(constant) {}
    FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

// Colour from start (t = 0) to end (t = 1), each channel linear.
struct ColorGradient {
    Color start = Color::White();
    Color end = Color::White();
    Color Evaluate(float t) const { return Lerp(start, end, t); }
};

struct ParticleBurst {
    float time = 0;  // into each cycle of `duration`
    int count = 1;
};

enum class ParticleShape { Cone, Box, Circle, Sphere };
enum class SimulationSpace { Local, World };

class ParticleSystem : public Renderer {
public:
    ParticleSystem();
    ParticleSystem(const ParticleSystem& other);

    // Main settings.
    float duration = 5;  // one emission cycle
    bool loop = true;
    bool playOnAwake = true;
    int maxParticles = 1000;
    FloatRange startLifetime{5};
    FloatRange startSpeed{5};
    FloatRange startSize{1};
    FloatRange startRotation{0};  // degrees about the view axis
    Color startColor = Color::White();
    std::optional<Color> startColorMax;  // when set, each particle's colour is a random blend up to it
    float gravityModifier = 0;           // times 9.81 units per second squared, downwards in the world
    SimulationSpace simulationSpace = SimulationSpace::Local;

    // Emission.
    bool emissionEnabled = true;
    float rateOverTime = 10;  // particles per second
    std::vector<ParticleBurst> bursts;

    // Shape.
    struct Shape {
        ParticleShape type = ParticleShape::Cone;
        float angle = 25;  // cone: spread about +z
        float radius = 1;  // cone, circle, sphere
        Vec3 boxSize{1};   // box
        float arc = 360;   // circle: degrees of the circle in the xy plane, from +x
    } shape;

    // Over each particle's life (t from 0 at birth to 1 at death).
    ColorGradient colorOverLifetime;       // multiplies the start colour
    float sizeAtStart = 1, sizeAtEnd = 1;  // multiply the start size
    FloatRange rotationOverLifetime{0};    // degrees per second

    // Trails behind each particle.
    struct Trails {
        bool enabled = false;
        float lifetime = 0.5f;                   // fraction of the particle's lifetime a trail point lasts
        float minVertexDistance = 0.1f;          // world units between recorded points
        float widthAtHead = 1, widthAtTail = 0;  // times the particle's size
        ColorGradient colorOverTrail;            // head to tail
        std::optional<ColorGradient> colorOverTrailAlternative;  // when set, each trail takes one of the two
        bool inheritParticleColor = true;
        std::shared_ptr<Material> material;  // nullptr: the particles' material
    } trails;

    // What each particle shows: the sprite, else the texture, else the material's main texture.
    std::optional<Sprite> sprite;
    Ref<Texture> texture;

    void Play();
    // Stops emitting; living particles finish their lives (or vanish with clear).
    void Stop(bool clear = false);
    void Clear();
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return playing_ && emitting_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    // Advances the simulation (the engine calls it each frame with the scaled frame time).
    void Simulate(float seconds);

    struct Particle {
        Vec3 position{0};
        Vec3 velocity{0};
        float age = 0, lifetime = 1;
        float size = 1;
        float rotation = 0, angularVelocity = 0;
        Color color = Color::White();
        int trailGradient = 0;
        std::vector<std::pair<Vec3, float>> trail;  // recorded points and their age
    };
    const std::vector<Particle>& Particles() const { return particles_; }

    Bounds GetBounds() const override;
    void Render(RenderQueue& queue) override;
    Material* DefaultMaterial() const override;
    int ExecutionOrder() const override { return 1000; }  // after the scripts that move or set it

protected:
    void Awake() override;
    void Update() override;

private:
    void EmitOne();
    Vec3 ToWorld(Vec3 p) const;

    std::vector<Particle> particles_;
    Random random_;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0;
    float emissionDebt_ = 0;  // fraction of a particle owed to the rate
};

}  // namespace engine
