#pragma once
// The end-of-level medal scene "EndLevelMedal": a portrait screen with the title at the top, the medal of
// the grade just earned in the middle with the score under it, room for three unlock lines, and the prompt to
// go on at the bottom.

namespace engine {
class Engine;
class Scene;
}  // namespace engine

struct EndLevelMedalScene {
    static constexpr const char* Name = "EndLevelMedal";
    static constexpr const char* TextTable = "medal";  // content/text/medal.json, the scene's main table

    // Registers the scene under Name.
    static void Register(engine::Engine& engine);
    static void Build(engine::Scene& scene);
};
