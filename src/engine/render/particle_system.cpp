/*
 * Moves particles on the CPU and turns them into quads and trail ribbons for the transparent
 * queue. Update passes the frame time to Simulate, which first ages, moves and removes the living
 * particles and then emits new ones through EmitOne. Positions and velocities are stored in the
 * simulation space, and ToWorld converts positions when bounds or vertices are built. Two flags
 * hold the state: emission can end while the system still counts as playing, until its last
 * particle dies.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/material.h"
#include "engine/render/render_queue.h"
#include "engine/render/ribbon.h"
#include "engine/render/texture.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
// Each system draws from a generator of its own, so that effects never shift the game's random sequence.
std::uint64_t nextSeed = 1;

// An equal or reversed range returns min and takes no number from the generator, so making a
// setting variable shifts the values drawn after it.
float Pick(Random& random, const FloatRange& range) {
    return range.max > range.min ? random.Range(range.min, range.max) : range.min;
}
}  // namespace

ParticleSystem::ParticleSystem() : random_(nextSeed++) {}

// Copies the settings only: the new system has no particles, is not playing and takes the next
// seed, so it does not repeat the random sequence of its source. A new setting has to be added to
// this list or copies lose it.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Renderer(other),
      duration(other.duration),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      maxParticles(other.maxParticles),
      startLifetime(other.startLifetime),
      startSpeed(other.startSpeed),
      startSize(other.startSize),
      startRotation(other.startRotation),
      startColor(other.startColor),
      startColorMax(other.startColorMax),
      gravityModifier(other.gravityModifier),
      simulationSpace(other.simulationSpace),
      emissionEnabled(other.emissionEnabled),
      rateOverTime(other.rateOverTime),
      bursts(other.bursts),
      shape(other.shape),
      colorOverLifetime(other.colorOverLifetime),
      sizeAtStart(other.sizeAtStart),
      sizeAtEnd(other.sizeAtEnd),
      rotationOverLifetime(other.rotationOverLifetime),
      trails(other.trails),
      sprite(other.sprite),
      texture(other.texture),
      random_(nextSeed++) {}

Material* ParticleSystem::DefaultMaterial() const {
    return DefaultMaterials::Particle();
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    if (Engine::Exists()) Simulate(Engine::Current().time.deltaTime);
}

void ParticleSystem::Play() {
    // Calling this while already emitting changes nothing; after Stop or the end of a single
    // cycle, the cycle starts again from 0.
    if (!playing_ || !emitting_) cycleTime_ = 0;
    playing_ = emitting_ = true;
}

void ParticleSystem::Stop(bool clear) {
    // The playing flag stays set, even with clear, until a later Simulate finds no particles left.
    emitting_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    particles_.clear();
    emissionDebt_ = 0;
}

// Works whether or not the system is playing, since Simulate moves existing particles in either
// case.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

Vec3 ParticleSystem::ToWorld(Vec3 p) const {
    return simulationSpace == SimulationSpace::Local ? GetTransform().TransformPoint(p) : p;
}

void ParticleSystem::EmitOne() {
    // At the limit the particle is dropped, not postponed: the caller has already taken it off the
    // emission debt.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    // Box keeps this forward direction; the other shapes replace it.
    Vec3 position(0), direction(0, 0, 1);
    switch (shape.type) {
        case ParticleShape::Cone: {
            // The area of a disc grows with the square of its radius, so the square root spreads
            // the points evenly instead of crowding the centre. With radius 1 and a random value
            // of 0.25, r is 0.5, and an angle of 25 tilts the direction by 12.5 degrees.
            const float a = random_.Range(0.f, 2 * kPi), r = shape.radius * std::sqrt(random_.Value());
            position = {std::cos(a) * r, std::sin(a) * r, 0};
            // Farther from the axis, more tilted: the rim emits at the cone's angle.
            const float tilt = shape.radius > 0 ? shape.angle * kDeg2Rad * (r / shape.radius) : 0;
            // With no radius there is no distance to derive the tilt from, so a random one is
            // drawn within the angle.
            const float spread =
                shape.radius > 0 ? tilt : shape.angle * kDeg2Rad * std::sqrt(random_.Value());
            direction = {std::cos(a) * std::sin(spread), std::sin(a) * std::sin(spread), std::cos(spread)};
            break;
        }
        case ParticleShape::Box:
            position = {random_.Range(-0.5f, 0.5f) * shape.boxSize.x,
                        random_.Range(-0.5f, 0.5f) * shape.boxSize.y,
                        random_.Range(-0.5f, 0.5f) * shape.boxSize.z};
            break;
        case ParticleShape::Circle: {
            const float a = random_.Range(0.f, shape.arc * kDeg2Rad);
            direction = {std::cos(a), std::sin(a), 0};
            position = direction * (shape.radius * std::sqrt(random_.Value()));
            break;
        }
        case ParticleShape::Sphere: {
            // A uniform z with a uniform angle covers the sphere's surface evenly. The cube root
            // below does the same for the volume, as the square root does for a disc.
            const float z = random_.Range(-1.f, 1.f), a = random_.Range(0.f, 2 * kPi);
            const float s = std::sqrt(std::max(0.f, 1 - z * z));
            direction = {s * std::cos(a), s * std::sin(a), z};
            position = direction * (shape.radius * std::cbrt(random_.Value()));
            break;
        }
    }
    const float speed = Pick(random_, startSpeed);
    if (simulationSpace == SimulationSpace::Local) {
        p.position = position;
        p.velocity = direction * speed;
    } else {
        p.position = GetTransform().TransformPoint(position);
        // Only the rotation is applied, so the object's scale moves the emission point but does
        // not change the speed.
        p.velocity = GetTransform().Rotation() * direction * speed;
    }
    // Render divides the age by the lifetime, so it must not be zero.
    p.lifetime = std::max(1e-3f, Pick(random_, startLifetime));
    p.size = Pick(random_, startSize);
    p.rotation = Pick(random_, startRotation);
    p.angularVelocity = Pick(random_, rotationOverLifetime);
    // One random value blends all the channels, so colours lie on the line between the two.
    p.color = startColorMax ? Lerp(startColor, *startColorMax, random_.Value()) : startColor;
    p.trailGradient = trails.colorOverTrailAlternative && random_.Value() < 0.5f ? 1 : 0;
    particles_.push_back(std::move(p));
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    // Gravity pulls down the world; in local simulation that is the object's own view of down.
    Vec3 gravity(0, -kGravity * gravityModifier, 0);
    // Local velocities are turned by the object's rotation when drawn, so gravity is turned the
    // opposite way first to come out pointing down.
    if (simulationSpace == SimulationSpace::Local)
        gravity = glm::inverse(GetTransform().Rotation()) * gravity;
    for (auto& p : particles_) {
        p.age += seconds;
        // The velocity is updated before the position, so this step's gravity already affects this
        // step's movement.
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        p.rotation += p.angularVelocity * seconds;
        if (trails.enabled) {
            for (auto& point : p.trail) point.second += seconds;
            // Trail lifetime is a fraction: a particle living 5 seconds with 0.5 keeps each point
            // for 2.5 seconds.
            const float keep = p.lifetime * trails.lifetime;
            std::erase_if(p.trail, [keep](const auto& point) { return point.second > keep; });
            if (p.trail.empty() ||
                glm::distance(p.trail.back().first, p.position) >= trails.minVertexDistance)
                p.trail.emplace_back(p.position, 0.f);
        }
    }
    // Removing the dead before emitting frees their places under maxParticles for this step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
    if (!playing_ || !emitting_) return;
    const float before = cycleTime_;
    cycleTime_ += seconds;
    for (const auto& burst : bursts)
        if (burst.time >= before && burst.time < cycleTime_) Emit(burst.count);
    if (emissionEnabled && rateOverTime > 0) {
        // Carries the fraction between steps, so low rates still emit: at 10 per second and steps
        // of 0.016 the debt grows by 0.16, and the seventh step reaches 1.12, emits one and keeps
        // 0.12.
        emissionDebt_ += rateOverTime * seconds;
        const int count = static_cast<int>(emissionDebt_);
        emissionDebt_ -= static_cast<float>(count);
        Emit(count);
    }
    if (cycleTime_ >= duration) {
        if (loop) {
            cycleTime_ = std::fmod(cycleTime_, std::max(duration, 1e-3f));
        } else {
            emitting_ = false;
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

Bounds ParticleSystem::GetBounds() const {
    if (particles_.empty()) return {GetTransform().Position(), Vec3(0)};
    Vec3 lo(ToWorld(particles_.front().position)), hi = lo;
    for (const auto& p : particles_) {
        const Vec3 w = ToWorld(p.position);
        // Uses the full size where the quad extends only half, which leaves room for its corners
        // at any rotation: a quad of size 1 reaches about 0.71 from its centre.
        const float r = p.size * std::max(sizeAtStart, sizeAtEnd);
        lo = glm::min(lo, w - Vec3(r));
        hi = glm::max(hi, w + Vec3(r));
        for (const auto& point : p.trail) {
            lo = glm::min(lo, ToWorld(point.first) - Vec3(r));
            hi = glm::max(hi, ToWorld(point.first) + Vec3(r));
        }
    }
    return Bounds::FromMinMax(lo, hi);
}

void ParticleSystem::Render(RenderQueue& queue) {
    if (particles_.empty()) return;
    Rect uv{0, 0, 1, 1};
    const Texture* shown = nullptr;
    // A sprite without a texture is passed over, and only a sprite narrows the texture
    // coordinates.
    if (sprite && sprite->texture) {
        uv = sprite->UvRect();
        shown = sprite->texture.Get();
    } else if (texture) {
        shown = texture.Get();
    }
    // The whole system is one batch, so it sorts by the object's position and not by its
    // particles.
    const SortKey key = queue.KeyFor(*this, GetTransform().Position());
    const Vec3 right = queue.cameraRight, up = queue.cameraUp;

    std::vector<DrawVertex> quads;
    quads.reserve(particles_.size() * 4);
    for (const auto& p : particles_) {
        const float t = std::clamp(p.age / p.lifetime, 0.f, 1.f);
        const float half = p.size * (sizeAtStart + (sizeAtEnd - sizeAtStart) * t) * 0.5f;
        const Color color = p.color * colorOverLifetime.Evaluate(t);
        const float c = std::cos(p.rotation * kDeg2Rad), s = std::sin(p.rotation * kDeg2Rad);
        // Turns the camera's axes in the view plane: at 90 degrees x becomes up and y becomes
        // minus right, a quarter turn counter-clockwise.
        const Vec3 x = (right * c + up * s) * half, y = (up * c - right * s) * half;
        const Vec3 centre = ToWorld(p.position);
        quads.push_back({centre - x - y, {uv.x, uv.y}, color});
        quads.push_back({centre + x - y, {uv.XMax(), uv.y}, color});
        quads.push_back({centre + x + y, {uv.XMax(), uv.YMax()}, color});
        quads.push_back({centre - x + y, {uv.x, uv.YMax()}, color});
    }
    DrawBatch batch;
    batch.texture = shown;
    batch.material = SharedMaterial();
    batch.key = key;

    if (trails.enabled) {
        std::vector<DrawVertex> vertices;
        std::vector<std::uint32_t> indices;
        std::vector<RibbonPoint> points;
        for (const auto& p : particles_) {
            // A single point has no segment to draw.
            if (p.trail.size() < 2) continue;
            // The alternative is tested again because it may have been reset after the particle
            // chose it.
            const ColorGradient& gradient = p.trailGradient == 1 && trails.colorOverTrailAlternative
                                                ? *trails.colorOverTrailAlternative
                                                : trails.colorOverTrail;
            // The lower limit avoids dividing by zero when the trail lifetime is 0.
            const float keep = std::max(1e-4f, p.lifetime * trails.lifetime);
            points.clear();
            // From the head (the particle) back to the oldest point.
            for (size_t i = p.trail.size(); i-- > 0;) {
                const float age = std::clamp(p.trail[i].second / keep, 0.f, 1.f);
                Color color = gradient.Evaluate(age);
                if (trails.inheritParticleColor) color = color * p.color;
                // Width follows the point's age, not its distance: size 1 with head 1 and tail 0
                // gives 0.75 at a quarter of the point's life.
                const float width =
                    p.size * (trails.widthAtHead + (trails.widthAtTail - trails.widthAtHead) * age);
                points.push_back({ToWorld(p.trail[i].first), width, color, age});
            }
            BuildRibbon(points, queue.cameraForward, vertices, indices);
        }
        if (!indices.empty()) {
            DrawBatch trailBatch = batch;
            // A trail of its own material shows that material's texture; one borrowing the particles' is
            // plain.
            trailBatch.texture = trails.material ? nullptr : &Texture::White();
            trailBatch.material = trails.material ? trails.material.get() : batch.material;
            // Behind the particles they follow.
            queue.transparent.SubmitTriangles(trailBatch, vertices, indices);
        }
    }
    queue.transparent.SubmitQuads(batch, quads);
}

}  // namespace engine
