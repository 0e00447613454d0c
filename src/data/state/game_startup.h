#pragma once
// The game's start-up, around the global state: what must be in place before the first scene loads, and
// the teardown that lets a fresh game start in the same process.

namespace engine {
class SoundMixer;
}

class GameStartup {
public:
    // Before the first scene: registers the start-up hooks that make the persistent objects
    // "Kestrad Engine" and "BackendSessionManager" (the latter logs in as it starts), lets the backend
    // client start the embedded backend when QUOR_BACKEND_URL names none, and hands the mixer to the
    // script steps. The global state is built by its first user, the first scene.
    static void Install(engine::SoundMixer* mixer);

    // Forgets what a run built: the global state, the catalogue and its bundles in memory, the backend
    // session and the embedded backend, the bundle caches, the mixer hand-over and the game version. The
    // stored files stay.
    static void Shutdown();
};
