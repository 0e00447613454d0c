#pragma once
// The sound and playlist mixer that script steps play through. The engine's mixer belongs to the host,
// which the toolkit does not see, so the game hands it over at start-up; without one, a sound step logs a
// warning naming what it could not play.

namespace engine {
class SoundMixer;
}

namespace KestradToolbox {

class ScriptMixer {
public:
    static void Set(engine::SoundMixer* mixer);
    // nullptr when none was handed over.
    static engine::SoundMixer* Get();
    // The mixer, or nullptr after a warning naming the step and what it wanted to play.
    static engine::SoundMixer* For(const char* step, const char* what);
};

}  // namespace KestradToolbox
