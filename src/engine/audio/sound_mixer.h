#pragma once
// The named-sound and playlist mixer.
//
// Sounds: a registry of named sounds, each with one or more alternative clips, a default volume and an
// optional random pitch range; any number of instances of a sound can play at once. Playlists: ordered clip
// lists; each named playlist controller plays one playlist at a time, clip after clip, with its own volume
// that can be faded. Definitions come from code or from JSON:
//
//   {"sounds": {"validate": {"clips": ["sounds/validate.ogg"], "volume": 0.8, "pitch": [0.95, 1.05]}},
//    "playlists": {"hub": {"clips": ["music/hub.ogg"], "loop": true}},
//    "controllers": ["Music", "Ambience"]}
//
// "volume" defaults to 1, "pitch" to none (pitch 1), "loop" to true. Unknown names are logged warnings.
//
// Definitions can load in the background: their names are known at once and their clips decode on worker
// threads while frames go on. The first sound or playlist played before that is done waits for it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_voice.h"
#include "engine/core/random.h"

namespace engine {

class AudioDevice;

struct SoundDefinition {
    std::vector<std::shared_ptr<AudioClip>> clips;      // the alternatives
    float volume = 1;                                   // 0..1
    std::optional<std::pair<float, float>> pitchRange;  // a pitch drawn in [first, second] for each play
};

struct PlaylistDefinition {
    std::vector<std::shared_ptr<AudioClip>> clips;
    bool loop = true;  // starts over after the last clip
};

struct SoundPlayOptions {
    float volume = 1;                     // times the sound's own volume
    std::optional<float> pitch;           // replaces the sound's random pitch
    double delay = 0;                     // seconds
    std::optional<int> variation;         // index among the sound's clips; drawn at random when unset
    std::optional<double> scheduledTime;  // on the device's DspTime; takes the place of delay
    bool chain = false;                   // keeps the sound going until it is stopped
};

// What a playlist controller is doing.
struct PlaylistControllerState {
    std::string playlist;  // empty when none was started or it ran out
    int clipIndex = -1;
    float volume = 1;
    bool playing = false;
    bool paused = false;
};

class SoundMixer {
public:
    // Resolves a clip path of the definitions (the asset layer's job); null when it cannot.
    using ClipLoader = std::function<std::shared_ptr<AudioClip>(const std::string& path)>;
    // Decodes a clip path of the definitions on a worker thread: the clip, else why there is none. It
    // touches nothing but the file.
    using ClipDecoder = std::function<AudioClip::Decoded(const std::string& path)>;

    // Plays on `device`, or on AudioDevice::Current() when null; the seed draws alternatives and pitches.
    explicit SoundMixer(AudioDevice* device = nullptr, uint64_t seed = 1);
    ~SoundMixer();
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    // Adds (or replaces) the definitions of a JSON text; sourceName names it in messages. False when the
    // text cannot be read at all; a bad entry is skipped with a logged error.
    bool LoadDefinitions(std::string_view json, std::string_view sourceName, const ClipLoader& loader);
    // LoadDefinitions with the clips decoded by `workers` worker threads, in the order the text names
    // them. Definitions added before the decoding is done stay over those of the text.
    bool LoadDefinitionsInBackground(std::string_view json, std::string_view sourceName, ClipDecoder decoder,
                                     int workers = 2);
    // Whether clips of definitions loaded in the background still wait to be put in place.
    bool Loading() const { return !pending_.empty(); }
    // Waits for the decoding still going on and puts its definitions in place (the errors logged then).
    void FinishLoading();
    void AddSound(std::string name, SoundDefinition definition);
    void AddPlaylist(std::string name, PlaylistDefinition definition);
    void AddController(std::string name);
    bool HasSound(std::string_view name) const;
    bool HasPlaylist(std::string_view name) const;
    bool HasController(std::string_view name) const;

    // --- sounds
    // False (and a warning) for an unknown sound or one without clips.
    bool PlaySound(std::string_view name, const SoundPlayOptions& options = {});
    // Stops every instance of the sound.
    void StopSound(std::string_view name);
    void StopAllSounds();
    void PauseAllSounds();
    void ResumeAllSounds();
    // Instances of the sound playing, scheduled or paused.
    int InstanceCount(std::string_view name) const;
    // The voices of the sound's instances, for inspection.
    std::vector<const AudioVoice*> Instances(std::string_view name) const;

    // --- playlists
    void StartPlaylist(std::string_view controller, std::string_view playlist);
    void NextPlaylistClip(std::string_view controller);
    void PausePlaylist(std::string_view controller);
    void ResumePlaylist(std::string_view controller);
    // Linear fade of the controller's volume to `volume` over `seconds` (at once when seconds <= 0); the
    // playlist keeps playing whatever the volume.
    void FadePlaylist(std::string_view controller, float volume, float seconds);
    void FadeAllPlaylists(float volume, float seconds);
    std::optional<PlaylistControllerState> ControllerState(std::string_view controller) const;
    const AudioVoice* ControllerVoice(std::string_view controller) const;

    // Once a frame with the unscaled frame time: fades, chained sounds and playlists moving on.
    void Update(float unscaledDeltaSeconds);

private:
    struct SoundInstance;
    struct Controller;
    struct PendingLoad;

    SoundInstance& FreeInstance();
    void StartInstance(SoundInstance& instance, const SoundDefinition& sound);
    Controller* FindController(std::string_view name, const char* operation);
    void PlayControllerClip(Controller& controller, int index);
    void AdvanceController(Controller& controller);

    AudioDevice* device_;
    Random random_;
    std::map<std::string, SoundDefinition, std::less<>> sounds_;
    std::map<std::string, PlaylistDefinition, std::less<>> playlists_;
    std::map<std::string, std::unique_ptr<Controller>, std::less<>> controllers_;
    // Voices register their address with the device, so instances stay where they were made.
    std::vector<std::unique_ptr<SoundInstance>> instances_;
    std::vector<PendingLoad> pending_;
    // The names of the sounds and playlists still loading in the background.
    std::set<std::string, std::less<>> pendingSounds_, pendingPlaylists_;
    bool finishing_ = false;  // FinishLoading is adding the definitions
};

}  // namespace engine
