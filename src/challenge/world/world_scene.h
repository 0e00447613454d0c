#pragma once
// The fight world's share of the level scene, built from the game's art: the map streamer with its tile
// templates, the fight effects and the canons. The scene that assembles the level calls these and wires
// the hero team in.

#include <span>

#include "challenge/world/maps_manager.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace QUOR::Levels::RpgIsoFight {

class EffectsManager;
class ChickenCanonManager;

struct WorldScene {
    // An object "Maps" carrying the MapsManager, with the templates of the given tiles built under an
    // inactive "Templates" child. `team` is the object the map follows (may be set later on the manager).
    static MapsManager& BuildMaps(engine::Scene& scene, std::span<const MapTile> tiles,
                                  engine::Object* team = nullptr);
    // The same with the templates of the current level variation's list.
    static MapsManager& BuildMaps(engine::Scene& scene, engine::Object* team = nullptr);

    // An object "Effects" carrying the EffectsManager and its three templates (slash, exclamation, fire).
    static EffectsManager& BuildEffects(engine::Scene& scene);

    // The canons under `parent` (the object that keeps them in view, such as the world camera): the
    // chicken canon manager with its two emitters, the neon rain, the sakura and the snow.
    static void BuildCanons(engine::Object& parent);
};

}  // namespace QUOR::Levels::RpgIsoFight
