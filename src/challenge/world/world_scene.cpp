#include "challenge/world/world_scene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "challenge/world/canons.h"
#include "challenge/world/effects_manager.h"
#include "challenge/world/iso_sprite.h"
#include "challenge/world/iso_view.h"
#include "challenge/world/map_art.h"
#include "challenge/world/map_part.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "gameplay/loader/level_variations.h"

namespace QUOR::Levels::RpgIsoFight {

namespace {

using engine::Vec3;

// --- fight effects

engine::Object& EffectTemplate(engine::Object& parent, const char* name, const char* controller, int order) {
    engine::Object& effect = parent.Child(name);
    auto& sprite = effect.AddComponent<engine::SpriteRenderer>();
    sprite.sortingOrder = order;  // over the fighters of the formation grid (300 +- 30)
    effect.AddComponent<engine::Animator>(controller);
    effect.AddComponent<IsoSprite>();
    effect.SetActive(false);
    return effect;
}

// --- canons

// A canon picture on a square (particles are square), padded with clear pixels round its middle.
std::shared_ptr<engine::Texture> ParticlePicture(const char* path) {
    const engine::Sprite* sprite = engine::Sprites::Get(path);
    if (!sprite) return nullptr;
    const engine::Image cut = MapTileArt::Cut(*sprite);
    if (cut.Empty()) return nullptr;
    const int side = std::max(cut.width, cut.height);
    engine::Image square(side, side);
    const int dx = (side - cut.width) / 2, dy = (side - cut.height) / 2;
    for (int y = 0; y < cut.height; ++y)
        for (int x = 0; x < cut.width; ++x) square.SetPixel(dx + x, dy + y, cut.GetPixel(x, y));
    return std::shared_ptr<engine::Texture>(engine::Texture::FromImage(std::move(square), path));
}

// An emitter in the camera's view: `at` in the camera's space, aimed by `euler` (degrees) in it.
engine::ParticleSystem& Emitter(engine::Object& object, Vec3 at, Vec3 euler) {
    object.GetTransform().SetLocalPosition(at);
    object.GetTransform().SetLocalEulerAngles(euler);
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    particles.rateOverTime = 0;  // the canon pushes its rate every frame
    particles.simulationSpace = engine::SimulationSpace::World;
    particles.sortingLayerName = IsoView::kCanonsLayer;
    particles.SetSharedMaterial(engine::Material::Create("Particles/Default"));
    return particles;
}

// Falling from a band above the view: the band's width across the view, its depth along the view axis.
void FallFromAbove(engine::ParticleSystem& particles, float width) {
    particles.shape.type = engine::ParticleShape::Box;
    particles.shape.boxSize = {width, 2, 0.2f};
}

void Show(engine::Object& object, engine::ParticleSystem& particles, const char* picture) {
    if (auto texture = ParticlePicture(picture)) {
        particles.texture = texture.get();
        object.AddComponent<ArtTextures>().textures.push_back(std::move(texture));
    }
}

// A world's tile atlas is a large picture: those of the other worlds go once no map shows them, so that a
// long run through the worlds does not keep them all.
void ReleaseOtherWorldsTiles(std::span<const MapTile> tiles) {
    std::vector<std::string_view> needed;
    for (MapTile tile : tiles) needed.push_back(MapTileArt::AtlasOf(tile));
    for (const std::string& name : engine::Sprites::LoadedNames())
        if (name.starts_with("tiles_") && std::ranges::find(needed, name) == needed.end() &&
            !engine::Sprites::InUse(name))
            engine::Sprites::Unload(name);
}

}  // namespace

MapsManager& WorldScene::BuildMaps(engine::Scene& scene, std::span<const MapTile> tiles,
                                   engine::Object* team) {
    ReleaseOtherWorldsTiles(tiles);
    IsoView::EnsureLayers();
    engine::Object& root = scene.CreateObject("Maps");
    auto& manager = root.AddComponent<MapsManager>();
    if (team) manager.team = team;
    engine::Object& holder = root.Child("Templates");
    holder.SetActive(false);
    MapTileArt::Strips backdrops;
    for (MapTile tile : tiles) {
        if (manager.Template(tile)) continue;
        if (MapPart* part = MapTileArt::Build(tile, holder, &backdrops)) manager.Template(tile) = part;
    }
    return manager;
}

MapsManager& WorldScene::BuildMaps(engine::Scene& scene, engine::Object* team) {
    const std::vector<MapTile> tiles =
        MapsManager::GetLevelVariationTiles(LevelVariations::Get().CurrentLevelVariation());
    return BuildMaps(scene, tiles, team);
}

EffectsManager& WorldScene::BuildEffects(engine::Scene& scene) {
    IsoView::EnsureLayers();
    engine::Object& root = scene.CreateObject("Effects");
    auto& manager = root.AddComponent<EffectsManager>();
    engine::Object& slash = EffectTemplate(root, "Slash", "effects/slash", 400);
    slash.AddComponent<AnimationEffect>().poolId = EffectsManager::kSlashPool;
    engine::Object& mark = EffectTemplate(root, "Exclamation", "effects/exclamation", 401);
    mark.AddComponent<AnimationEffect>().poolId = EffectsManager::kExclamationPool;
    engine::Object& fire = EffectTemplate(root, "Fire", "effects/fire", 399);
    manager.slashTemplate = slash;
    manager.exclamationMarkTemplate = mark;
    manager.fireTemplate = fire;
    return manager;
}

void WorldScene::BuildCanons(engine::Object& worldCamera) {
    IsoView::EnsureLayers();
    // In the camera's space: x right, y up, z along the view; 6 units in front of the lens, nearer than
    // the map, so the particles pass over the scenery.
    constexpr float depth = 6;

    engine::Object& chickens = worldCamera.Child("ChickenCanons");
    for (int side : {1, 2}) {
        // Two mortars below the view's lower corners, throwing chickens up and across in arcs.
        const float x = side == 1 ? -4.5f : 4.5f;
        engine::Object& canon = chickens.Child("ChickenCanon" + std::to_string(side));
        auto& particles = Emitter(canon, {x, -3.5f, depth}, {-62, side == 1 ? 90.f : -90.f, 0});
        particles.shape.type = engine::ParticleShape::Cone;
        particles.shape.angle = 12;
        particles.shape.radius = 0.2f;
        particles.startSpeed = {6.5f, 9.5f};
        particles.gravityModifier = 0.9f;
        particles.startLifetime = 3.5f;
        particles.startRotation = {0, 360};
        particles.rotationOverLifetime = {-420, 420};
        particles.maxParticles = 400;
        canon.AddComponent<ChickenCanon>();
    }
    // Made after its emitters: it takes them when created.
    auto& manager = chickens.AddComponent<ChickenCanonManager>();
    manager.classicWhite = ParticlePicture("canons/chicken_white/0");
    manager.classicBlack = ParticlePicture("canons/chicken_black/0");
    manager.classicBrown = ParticlePicture("canons/chicken_brown/0");

    engine::Object& rain = worldCamera.Child("NeonRainCanon");
    auto& drops = Emitter(rain, {1, 5, depth}, {100, 0, 0});
    FallFromAbove(drops, 16);
    drops.startSpeed = {9, 12};
    drops.startLifetime = 1.4f;
    drops.startSize = {0.18f, 0.3f};
    drops.startColor = {1, 1, 1, 0.9f};
    drops.maxParticles = 600;
    drops.trails.enabled = true;
    drops.trails.lifetime = 0.12f;
    drops.trails.minVertexDistance = 0.15f;
    drops.trails.widthAtHead = 0.35f;
    drops.trails.widthAtTail = 0.05f;
    drops.trails.inheritParticleColor = false;
    Show(rain, drops, "canons/rain/2");
    rain.AddComponent<NeonRainCanon>();

    engine::Object& petals = worldCamera.Child("SakuraCanon");
    auto& sakura = Emitter(petals, {2, 5, depth}, {110, 0, 0});
    FallFromAbove(sakura, 16);
    sakura.startSpeed = {0.9f, 1.6f};
    sakura.startLifetime = 10;
    sakura.startSize = {0.16f, 0.28f};
    sakura.startRotation = {0, 360};
    sakura.rotationOverLifetime = {-200, 200};
    sakura.colorOverLifetime = {{1, 1, 1, 1}, {1, 1, 1, 0.6f}};
    Show(petals, sakura, "canons/petal_a/0");
    petals.AddComponent<SakuraCanon>();

    engine::Object& flakes = worldCamera.Child("SnowCanon");
    auto& snow = Emitter(flakes, {0, 5, depth}, {95, 0, 0});
    FallFromAbove(snow, 16);
    snow.startSpeed = {0.5f, 1.1f};
    snow.startLifetime = 16;
    snow.startSize = {0.1f, 0.26f};
    snow.rotationOverLifetime = {-40, 40};
    Show(flakes, snow, "canons/snowflake/1");
    flakes.AddComponent<SnowCanon>();
}

}  // namespace QUOR::Levels::RpgIsoFight
