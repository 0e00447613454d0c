#pragma once
// The game backend run inside the game, on a free loopback port, for when no other one is named
// (QUOR_BACKEND_URL): logins, the weekly songs and song downloads then work with no set-up. It serves the
// song bundles of the packaged content, content key "Linux/song-ocean" being the file
// bundles/Linux/song-ocean.

#include <string>

class EmbeddedBackend {
public:
    // Starts it unless it runs; its address ("http://127.0.0.1:PORT"), or "" after a logged error that
    // names the reason.
    static std::string Start();
    // Stops it; transfers still running are cut.
    static void Stop();
    static bool Running();
};
