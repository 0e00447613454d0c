#pragma once
// What the fight scene holds for its story levels, placed by the scene that assembles the level.
//
// Every variation gets the story character Brevan among the level manager's descendants (the manager
// removes him unless the second story level plays) and the level's text table. The two story levels also
// get the dialogue box and a colour-hover image effect on the level camera (the white flashes and the final
// white-out); the second one the king's jump, the castle wall the king brings down, and a camera link on the
// world camera's rig through which its script pans the view.
//
//     engine::Object& managerObject = scene.CreateObject("RpgIsoLevelManager");
//     StoryLevelScene::AddCharacters(managerObject, worldLayer);
//     auto& manager = managerObject.AddComponent<RpgIsoLevelManager>();
//     StoryLevelScene::AddTo(scene, manager, world, rig, levelCamera, worldLayer);

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace QUOR::Levels::RpgIsoFight {

class RpgIsoLevelManager;

class StoryLevelScene {
public:
    static constexpr const char* TextTable = "rpgisofight";  // content/text/rpgisofight.json
    // World positions in the second story level's castle, where the heroes start at x 14.3.
    static constexpr float BrevanX = 13.1f, BrevanZ = 1.1f;
    static constexpr float WallX = 18.4f, WallZ = 0.6f;

    // The story character under the manager's object; call it before the manager is added.
    static void AddCharacters(engine::Object& managerObject, int worldLayer);
    // The rest, for the level variation about to play. `rig` is the object that carries the world camera,
    // `levelCamera` the object of the level camera.
    static void AddTo(engine::Scene& scene, RpgIsoLevelManager& manager, engine::Object& world,
                      engine::Object& rig, engine::Object& levelCamera, int worldLayer);
};

}  // namespace QUOR::Levels::RpgIsoFight
