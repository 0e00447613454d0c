#pragma once
// The game on a host: registers its scenes and services and starts the first scene.

#include <nlohmann/json.hpp>
#include <optional>

namespace engine {
class Host;
}

namespace quor {

class Game {
public:
    // Registers every scene and starts the first one. Call once the host is open.
    static void Install(engine::Host& host);
    // Clears what Install built (services, the embedded backend); call before the host goes.
    static void Shutdown();

    // For scripted runs: whether a scene transition is running, the song's beat when a song plays, and
    // the state line of `state` (without the log counts).
    static bool TransitionRunning();
    static std::optional<float> SongBeat();
    static nlohmann::ordered_json State();
};

}  // namespace quor
