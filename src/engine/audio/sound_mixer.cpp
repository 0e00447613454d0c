/*
 * Plays named sounds and playlists on voices of one audio device. Definitions come from JSON, read
 * at once or with their clips decoded by background jobs; FinishLoading then feeds the decoded
 * clips through the same LoadDefinitions. PlaySound takes a free instance for each call, so a
 * sound can overlap itself, while a controller has one voice that steps through a playlist. Update
 * has to run regularly: it finishes loads, moves fades, starts the next clip or chained repeat,
 * and frees instances whose voice has ended.
 */
#include "engine/audio/sound_mixer.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/core/background_jobs.h"
#include "engine/core/log.h"

namespace engine {

// One slot for a sounding sound. Slots are kept and reused, and each is allocated on its own, so a
// pointer to its voice stays good while the list grows. A non-empty name marks the slot as taken
// even after its voice has ended, until Update frees or chains it.
struct SoundMixer::SoundInstance {
    explicit SoundInstance(AudioDevice* device) : voice(device) {}
    std::string sound;  // empty while the instance is free
    AudioVoice voice;
    std::optional<int> variation;  // the alternative asked for, kept while chaining
    bool chain = false;
    // Set by PauseAllSounds on the voices it paused itself, so ResumeAllSounds wakes just those.
    bool pausedByMixer = false;
};

// A playlist player with a single voice. The volume is held here, not only in the voice, because
// fades work on it and it carries over from clip to clip and from playlist to playlist.
struct SoundMixer::Controller {
    explicit Controller(AudioDevice* device) : voice(device) {}
    AudioVoice voice;
    std::string playlist;
    // -1 until a playlist starts, and again after one has played out.
    int clipIndex = -1;
    float volume = 1;
    float fadeFrom = 1;
    float fadeTo = 1;
    float fadeSeconds = 0;
    float fadeElapsed = 0;  // fadeElapsed >= fadeSeconds: no fade running
    // Tells a paused voice from one whose clip ended; Update would otherwise move on to the next
    // clip.
    bool paused = false;
};

// A background load waiting for its clips. It owns a copy of the JSON text, as the caller's view
// may be gone when FinishLoading reads the definitions from it.
struct SoundMixer::PendingLoad {
    using Decodings = std::map<std::string, AudioClip::Decoded>;
    std::string json;
    std::string sourceName;
    std::vector<Job<Decodings>> jobs;
};

// Without a device given, the current one is taken, which can be null too; the voices then keep
// their state but do not move.
SoundMixer::SoundMixer(AudioDevice* device, uint64_t seed)
    : device_(device ? device : AudioDevice::Current()), random_(seed) {}

// Defined here because destroying the held instances and controllers needs their complete types.
SoundMixer::~SoundMixer() = default;

namespace {

std::vector<std::shared_ptr<AudioClip>> LoadClips(const nlohmann::json& paths, const std::string& owner,
                                                  const SoundMixer::ClipLoader& loader,
                                                  std::map<std::string, std::shared_ptr<AudioClip>>& cache) {
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (const auto& path : paths) {
        const auto text = path.get<std::string>();
        // A failed path stays in the cache as null, so it is tried once, yet the warning comes for
        // each entry that names it.
        auto [it, inserted] = cache.try_emplace(text);
        if (inserted && loader) it->second = loader(text);
        // Clips that fail are left out and later ones move up: if the second of three fails,
        // alternative 1 is the third path. The list may end up empty, which PlaySound and
        // StartPlaylist check for.
        if (it->second)
            clips.push_back(it->second);
        else
            Log::Warning("{}: clip {} could not be loaded", owner, text);
    }
    return clips;
}

}  // namespace

// Returns false only when the text as a whole is unusable. A malformed entry is logged and
// skipped, and the others are still added.
bool SoundMixer::LoadDefinitions(std::string_view json, std::string_view sourceName,
                                 const ClipLoader& loader) {
    // Parsing with exceptions off gives a discarded value for bad text instead of throwing.
    const auto root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("Sound definitions {} are not a JSON object", sourceName);
        return false;
    }
    std::map<std::string, std::shared_ptr<AudioClip>> cache;  // one decode per file
    if (auto sounds = root.find("sounds"); sounds != root.end() && sounds->is_object()) {
        for (const auto& [name, entry] : sounds->items()) {
            try {
                SoundDefinition definition;
                // A missing "clips" or a path that is not a text throws into the catch below.
                // AddSound comes last, so a malformed entry adds nothing.
                definition.clips = LoadClips(entry.at("clips"), "Sound " + name, loader, cache);
                definition.volume = entry.value("volume", 1.f);
                // Expects two numbers, low then high, such as [0.9, 1.1]; PlaySound draws from
                // between them. Without the key the pitch is 1.
                if (auto pitch = entry.find("pitch"); pitch != entry.end())
                    definition.pitchRange = std::pair{pitch->at(0).get<float>(), pitch->at(1).get<float>()};
                AddSound(name, std::move(definition));
            } catch (const nlohmann::json::exception& e) {
                Log::Error("Sound {} in {} is malformed: {}", name, sourceName, e.what());
            }
        }
    }
    if (auto playlists = root.find("playlists"); playlists != root.end() && playlists->is_object()) {
        for (const auto& [name, entry] : playlists->items()) {
            try {
                PlaylistDefinition definition;
                definition.clips = LoadClips(entry.at("clips"), "Playlist " + name, loader, cache);
                // A playlist repeats unless the file says otherwise.
                definition.loop = entry.value("loop", true);
                AddPlaylist(name, std::move(definition));
            } catch (const nlohmann::json::exception& e) {
                Log::Error("Playlist {} in {} is malformed: {}", name, sourceName, e.what());
            }
        }
    }
    if (auto controllers = root.find("controllers"); controllers != root.end() && controllers->is_array()) {
        for (const auto& name : *controllers) {
            if (name.is_string())
                AddController(name.get<std::string>());
            else
                Log::Error("A playlist controller name in {} is not a text: {}", sourceName, name.dump());
        }
    }
    return true;
}

// Reads the JSON here just for names and clip paths, starts the jobs and returns. The names count
// as known from now on, while the definitions themselves are added by FinishLoading. A true result
// means the text was readable, not that the clips will decode.
bool SoundMixer::LoadDefinitionsInBackground(std::string_view json, std::string_view sourceName,
                                             ClipDecoder decoder, int workers) {
    const auto root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("Sound definitions {} are not a JSON object", sourceName);
        return false;
    }
    // The distinct clip paths, in order; malformed entries are told of when the definitions are added.
    std::vector<std::string> paths;
    auto collect = [&](const char* key, std::set<std::string, std::less<>>& names) {
        const auto section = root.find(key);
        if (section == root.end() || !section->is_object()) return;
        for (const auto& [name, entry] : section->items()) {
            const auto clips = entry.is_object() ? entry.find("clips") : entry.end();
            if (clips == entry.end() || !clips->is_array()) continue;
            // Makes HasSound or HasPlaylist answer true while the clips are still being decoded,
            // and lets FinishLoading add this name later.
            names.insert(name);
            for (const auto& path : *clips)
                if (path.is_string() &&
                    std::find(paths.begin(), paths.end(), path.get<std::string>()) == paths.end())
                    paths.push_back(path.get<std::string>());
        }
    };
    collect("sounds", pendingSounds_);
    collect("playlists", pendingPlaylists_);
    // Controllers need no clips, so they exist at once and can be faded or looked up before the
    // load is done.
    if (auto controllers = root.find("controllers"); controllers != root.end() && controllers->is_array())
        for (const auto& name : *controllers)
            if (name.is_string()) AddController(name.get<std::string>());

    PendingLoad load{std::string(json), std::string(sourceName), {}};
    // No more workers than paths: 8 asked for 3 paths gives 3. Without paths there is still one
    // job, which decodes nothing.
    workers = std::clamp(workers, 1, std::max(static_cast<int>(paths.size()), 1));
    for (int worker = 0; worker < workers; ++worker) {
        std::vector<std::string> share;
        // Deals the paths out in turn: with 5 paths and 2 workers the first takes 0, 2 and 4, the
        // second 1 and 3. No path is decoded by two jobs.
        for (size_t i = static_cast<size_t>(worker); i < paths.size(); i += static_cast<size_t>(workers))
            share.push_back(paths[i]);
        // The job owns its share of the paths and a copy of the decoder, so it does not touch the
        // mixer's members.
        load.jobs.emplace_back([share = std::move(share), decoder] {
            PendingLoad::Decodings decoded;
            for (const std::string& path : share) decoded.emplace(path, decoder(path));
            return decoded;
        });
    }
    pending_.push_back(std::move(load));
    return true;
}

// Turns the pending loads into definitions, in the order they were requested; a later load
// replaces names of an earlier one. Update calls it once all jobs are ready, but PlaySound and
// StartPlaylist call it straight away because they need the definitions now.
void SoundMixer::FinishLoading() {
    if (pending_.empty() || finishing_) return;
    std::vector<PendingLoad> pending = std::move(pending_);
    pending_.clear();
    // Tells AddSound and AddPlaylist that the definitions come from a background load, and turns
    // away a nested call.
    finishing_ = true;
    for (PendingLoad& load : pending) {
        PendingLoad::Decodings decoded;
        // The jobs of one load have different paths, so merging loses nothing.
        for (auto& job : load.jobs) decoded.merge(job.Take());
        // Parses the stored text again, with a loader that looks the clips up instead of decoding
        // them. A null clip is left out by LoadClips like any other failed one.
        LoadDefinitions(load.json, load.sourceName,
                        [&](const std::string& path) -> std::shared_ptr<AudioClip> {
                            const auto it = decoded.find(path);
                            if (it == decoded.end()) return nullptr;
                            if (!it->second.clip) Log::Error("{}", it->second.error);
                            return it->second.clip;
                        });
    }
    finishing_ = false;
    // Names whose entries proved malformed are forgotten too, so HasSound stops reporting them.
    pendingSounds_.clear();
    pendingPlaylists_.clear();
}

void SoundMixer::AddSound(std::string name, SoundDefinition definition) {
    // A sound added while its definitions decoded keeps its place over theirs.
    if (finishing_ && !pendingSounds_.contains(name)) return;
    // Taking the name off the pending set is what makes the check above reject the background
    // definition later: a sound "hit" added by code during the load stays as the code defined it.
    if (!finishing_) pendingSounds_.erase(name);
    definition.volume = std::clamp(definition.volume, 0.f, 1.f);
    sounds_.insert_or_assign(std::move(name), std::move(definition));
}

void SoundMixer::AddPlaylist(std::string name, PlaylistDefinition definition) {
    if (finishing_ && !pendingPlaylists_.contains(name)) return;
    if (!finishing_) pendingPlaylists_.erase(name);
    playlists_.insert_or_assign(std::move(name), std::move(definition));
}

void SoundMixer::AddController(std::string name) {
    // An existing controller is kept, so loading definitions again does not interrupt its playlist
    // or reset its volume.
    if (!controllers_.contains(name))
        controllers_.emplace(std::move(name), std::make_unique<Controller>(device_));
}

bool SoundMixer::HasSound(std::string_view name) const {
    // True also for a sound still being loaded; PlaySound finishes the load before it looks the
    // name up.
    return sounds_.find(name) != sounds_.end() || pendingSounds_.contains(name);
}

bool SoundMixer::HasPlaylist(std::string_view name) const {
    return playlists_.find(name) != playlists_.end() || pendingPlaylists_.contains(name);
}

bool SoundMixer::HasController(std::string_view name) const {
    return controllers_.find(name) != controllers_.end();
}

// --- sounds

SoundMixer::SoundInstance& SoundMixer::FreeInstance() {
    // The slot found is not reserved until the caller gives it a name; a second call before that
    // would return the same one.
    for (auto& instance : instances_)
        if (instance->sound.empty()) return *instance;
    instances_.push_back(std::make_unique<SoundInstance>(device_));
    return *instances_.back();
}

// Chooses the clip and sets it, but does not play. The sound must have at least one clip. SetClip
// stops and rewinds the voice and leaves its pitch and volume alone.
void SoundMixer::StartInstance(SoundInstance& instance, const SoundDefinition& sound) {
    const int count = static_cast<int>(sound.clips.size());
    // A redefined sound may have fewer alternatives than when the instance began.
    if (instance.variation && *instance.variation >= count) instance.variation.reset();
    const int index = instance.variation ? *instance.variation : random_.Range(0, count);
    instance.voice.SetClip(sound.clips[static_cast<size_t>(index)]);
    // One clip chained is a plain loop, without the gap of a restart.
    instance.voice.SetLoop(instance.chain && count == 1);
}

// Starts a new instance and returns false only if the name is unknown or has no clip. May wait on
// background decoding through FinishLoading, which has to come before the lookup.
bool SoundMixer::PlaySound(std::string_view name, const SoundPlayOptions& options) {
    FinishLoading();
    const auto it = sounds_.find(name);
    if (it == sounds_.end()) {
        Log::Warning("Unknown sound {}", name);
        return false;
    }
    const SoundDefinition& sound = it->second;
    if (sound.clips.empty()) {
        Log::Warning("Sound {} has no clip to play", name);
        return false;
    }
    SoundInstance& instance = FreeInstance();
    instance.sound = it->first;
    instance.chain = options.chain;
    // A reused slot can still carry the flag of a sound that was stopped during a pause.
    instance.pausedByMixer = false;
    instance.variation.reset();
    if (options.variation) {
        if (*options.variation >= 0 && *options.variation < static_cast<int>(sound.clips.size()))
            instance.variation = options.variation;
        else
            Log::Warning("Sound {} has no alternative {}; one is drawn instead", name, *options.variation);
    }
    StartInstance(instance, sound);
    float pitch = 1;
    // A pitch in the options wins over the sound's range, and without either it is 1.
    if (options.pitch)
        pitch = *options.pitch;
    else if (sound.pitchRange)
        pitch = random_.Range(sound.pitchRange->first, sound.pitchRange->second);
    instance.voice.SetPitch(pitch);
    // The two volumes multiply: a sound at 0.5 played at 0.8 is heard at 0.4.
    instance.voice.SetVolume(sound.volume * std::clamp(options.volume, 0.f, 1.f));
    // A scheduled time wins over a delay, and a delay of zero or less plays at once.
    if (options.scheduledTime)
        instance.voice.PlayScheduled(*options.scheduledTime);
    else if (options.delay > 0)
        instance.voice.PlayDelayed(options.delay);
    else
        instance.voice.Play();
    return true;
}

void SoundMixer::StopSound(std::string_view name) {
    if (!HasSound(name)) {
        Log::Warning("Unknown sound {}", name);
        return;
    }
    for (auto& instance : instances_) {
        if (instance->sound != name) continue;
        instance->voice.Stop();
        // Clearing the name frees the slot and also ends a chain, since Update skips nameless
        // instances.
        instance->sound.clear();
    }
}

void SoundMixer::StopAllSounds() {
    for (auto& instance : instances_) {
        instance->voice.Stop();
        instance->sound.clear();
    }
}

void SoundMixer::PauseAllSounds() {
    for (auto& instance : instances_) {
        // Voices already paused are not playing, so a second call leaves them and their flags as
        // they are. Sounds started after this call are not held back.
        if (instance->sound.empty() || !instance->voice.IsPlaying()) continue;
        instance->voice.Pause();
        instance->pausedByMixer = true;
    }
}

void SoundMixer::ResumeAllSounds() {
    for (auto& instance : instances_) {
        if (!instance->pausedByMixer) continue;
        instance->voice.UnPause();
        instance->pausedByMixer = false;
    }
}

int SoundMixer::InstanceCount(std::string_view name) const {
    return static_cast<int>(Instances(name).size());
}

std::vector<const AudioVoice*> SoundMixer::Instances(std::string_view name) const {
    std::vector<const AudioVoice*> voices;
    for (const auto& instance : instances_) {
        if (instance->sound != name) continue;
        // An ended instance keeps its name until the next Update, so the voice is asked as well.
        // The pointers returned stay usable, but a voice may later be playing another sound.
        if (instance->voice.IsPlaying() || instance->voice.IsPaused()) voices.push_back(&instance->voice);
    }
    return voices;
}

// --- playlists

SoundMixer::Controller* SoundMixer::FindController(std::string_view name, const char* operation) {
    // The operation only names the refused request in the warning.
    const auto it = controllers_.find(name);
    if (it == controllers_.end()) {
        Log::Warning("Unknown playlist controller {} ({})", name, operation);
        return nullptr;
    }
    return it->second.get();
}

void SoundMixer::PlayControllerClip(Controller& controller, int index) {
    // The lookup is not checked here: callers make sure that the playlist exists and that the
    // index lies within its clips.
    const PlaylistDefinition& playlist = playlists_.find(controller.playlist)->second;
    controller.clipIndex = index;
    controller.paused = false;
    controller.voice.SetClip(playlist.clips[static_cast<size_t>(index)]);
    // A playlist of one clip loops in the voice itself, without waiting for Update to notice the
    // end.
    controller.voice.SetLoop(playlist.loop && playlist.clips.size() == 1);
    controller.voice.SetVolume(controller.volume);
    controller.voice.Play();
}

void SoundMixer::AdvanceController(Controller& controller) {
    const auto it = playlists_.find(controller.playlist);
    if (it == playlists_.end() || it->second.clips.empty()) return;
    const int count = static_cast<int>(it->second.clips.size());
    // With three clips, index 2 gives 3, which wraps to 0 or ends the playlist. An index left over
    // from a longer playlist that was since redefined is caught by the same test.
    int next = controller.clipIndex + 1;
    if (next >= count) {
        if (!it->second.loop) {
            controller.voice.Stop();
            // An empty name marks the controller as idle, so Update does not try to advance it
            // again.
            controller.playlist.clear();
            controller.clipIndex = -1;
            return;
        }
        next = 0;
    }
    PlayControllerClip(controller, next);
}

void SoundMixer::StartPlaylist(std::string_view controllerName, std::string_view playlistName) {
    Controller* controller = FindController(controllerName, "start playlist");
    if (!controller) return;
    FinishLoading();
    const auto it = playlists_.find(playlistName);
    if (it == playlists_.end()) {
        Log::Warning("Unknown playlist {}", playlistName);
        return;
    }
    if (it->second.clips.empty()) {
        Log::Warning("Playlist {} has no clip to play", playlistName);
        return;
    }
    // Replaces whatever the controller was playing, from the first clip. Its volume and any
    // running fade go on unchanged.
    controller->playlist = it->first;
    PlayControllerClip(*controller, 0);
}

void SoundMixer::NextPlaylistClip(std::string_view controllerName) {
    // Works on a paused controller too: the next clip starts and the pause is lifted. With no
    // playlist left to step through, nothing happens.
    if (Controller* controller = FindController(controllerName, "next clip")) AdvanceController(*controller);
}

void SoundMixer::PausePlaylist(std::string_view controllerName) {
    Controller* controller = FindController(controllerName, "pause playlist");
    if (!controller || controller->playlist.empty()) return;
    controller->voice.Pause();
    // Set even if the clip has just ended and the voice is already stopped; after ResumePlaylist,
    // Update then goes on to the next clip.
    controller->paused = true;
}

void SoundMixer::ResumePlaylist(std::string_view controllerName) {
    Controller* controller = FindController(controllerName, "resume playlist");
    if (!controller || !controller->paused) return;
    controller->voice.UnPause();
    controller->paused = false;
}

void SoundMixer::FadePlaylist(std::string_view controllerName, float volume, float seconds) {
    Controller* controller = FindController(controllerName, "fade playlist");
    if (!controller) return;
    volume = std::clamp(volume, 0.f, 1.f);
    // Starts from the volume reached so far, so a fade begun in the middle of another goes on
    // without a jump.
    controller->fadeFrom = controller->volume;
    controller->fadeTo = volume;
    controller->fadeSeconds = std::max(seconds, 0.f);
    controller->fadeElapsed = 0;
    // Without a duration the volume is set here, because Update passes over a fade whose elapsed
    // time is not below its length.
    if (controller->fadeSeconds <= 0) {
        controller->volume = volume;
        controller->voice.SetVolume(volume);
    }
}

void SoundMixer::FadeAllPlaylists(float volume, float seconds) {
    for (const auto& [name, controller] : controllers_) FadePlaylist(name, volume, seconds);
}

std::optional<PlaylistControllerState> SoundMixer::ControllerState(std::string_view controllerName) const {
    const auto it = controllers_.find(controllerName);
    if (it == controllers_.end()) return std::nullopt;
    const Controller& controller = *it->second;
    return PlaylistControllerState{controller.playlist, controller.clipIndex, controller.volume,
                                   controller.voice.IsPlaying(), controller.paused};
}

const AudioVoice* SoundMixer::ControllerVoice(std::string_view controllerName) const {
    const auto it = controllers_.find(controllerName);
    return it == controllers_.end() ? nullptr : &it->second->voice;
}

void SoundMixer::Update(float unscaledDeltaSeconds) {
    // Finishes the loads only when all jobs of all loads are ready, so this call does not hold up
    // the frame for decoding.
    if (!pending_.empty() && std::all_of(pending_.begin(), pending_.end(), [](const PendingLoad& load) {
            return std::all_of(load.jobs.begin(), load.jobs.end(),
                               [](const auto& job) { return job.Ready(); });
        }))
        FinishLoading();
    const float dt = std::max(unscaledDeltaSeconds, 0.f);
    for (auto& [name, controller] : controllers_) {
        if (controller->fadeElapsed < controller->fadeSeconds) {
            // Capping the time lets the fade land exactly on its target. From 1 to 0.2 over 2 s,
            // after 0.5 s t is 0.25 and the volume 0.8.
            controller->fadeElapsed = std::min(controller->fadeElapsed + dt, controller->fadeSeconds);
            const float t = controller->fadeElapsed / controller->fadeSeconds;
            controller->volume = controller->fadeFrom + (controller->fadeTo - controller->fadeFrom) * t;
            controller->voice.SetVolume(controller->volume);
        }
        // A voice that is neither playing nor paused by the controller has come to its end. The
        // next clip starts here, so between clips there can be a gap of up to one Update.
        if (!controller->playlist.empty() && !controller->paused && !controller->voice.IsPlaying())
            AdvanceController(*controller);
    }
    for (auto& instance : instances_) {
        if (instance->sound.empty() || instance->voice.IsPlaying() || instance->voice.IsPaused()) continue;
        const auto sound = sounds_.find(instance->sound);
        if (instance->chain && sound != sounds_.end() && !sound->second.clips.empty()) {
            // A chained repeat keeps the pitch and volume settled by PlaySound. Only the
            // alternative is drawn again, unless a variation was asked for.
            const float pitch = instance->voice.Pitch();
            const float volume = instance->voice.Volume();
            StartInstance(*instance, sound->second);
            instance->voice.SetPitch(pitch);
            instance->voice.SetVolume(volume);
            instance->voice.Play();
        } else {
            // Reached when the sound does not chain, or when its definition is gone or has no
            // clips; the slot is free for FreeInstance.
            instance->sound.clear();
        }
    }
}

}  // namespace engine
