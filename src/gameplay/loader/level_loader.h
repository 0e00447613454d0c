#pragma once
// Level routing: which scene a level, a restart or a return to the menu goes to, the challenge scene's level
// variation for the song to be played, and the scene change itself through Loader together with the
// loading of the song's bundle.
//
// Every level plays in "RpgIsoFight": the hub loads levels with LoadLevelChallenge, restarts go to
// "RpgIsoFight", and the older song-to-scene table, the story chain and the per-world triangle transition
// stay available to the callers that use them. The global state (DataManager) says which song, mode and menu.
//
// A song whose bundle cannot be brought into memory does not start: the preparation step logs why and sends
// the transition to the menu scene (the hub) instead. LoadScene during a running transition changes nothing,
// the bundles in memory included; with no song chosen the scene loads without a bundle step.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/state/data_manager.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "toolkit/base/members.h"

class Song;
class TransitionEffect;

// The colour presets of the triangle transition, one per world of the challenge map.
enum class TrianglesPreset {
    ChallengeGreenFields,
    ChallengeBeach,
    ChallengeCave,
    ChallengeVolcano,
    ChallengeDesert,
    ChallengeSnow,
    ChallengeZombieCastle,
    ChallengeSewers,
    ChallengeUrkon,
    ChallengeLab,
    LongLiveTheKing,
    ChickenArmy
};

class LevelLoader : public engine::Component {
public:
    static constexpr const char* LevelSceneName = "RpgIsoFight";
    static constexpr const char* HubSceneName = "ChallengeMapSelect";
    static constexpr const char* MedalSceneName = "EndLevelMedal";
    static constexpr const char* CongratulationsSceneName = "ChallengeCongratulations";

    // Makes a triangle transition of a preset. The effects layer, above this one, installs it; without one
    // the levels that would use it load without an effect.
    using TrianglesEffectFactory = std::function<std::unique_ptr<TransitionEffect>(TrianglesPreset)>;
    static void SetTrianglesEffectFactory(TrianglesEffectFactory factory);

    static void DeclareMembers(KestradToolbox::Members<LevelLoader>& m);

    // The cached one, else one found in the scene, else a new object "LevelLoader" of the current scene.
    static LevelLoader& Instance();

    // Unloads the song bundles in memory and changes scene with the bundle of the song to play loaded while
    // the loading screen is shown. Nothing happens during a transition; a scene that does not exist is
    // logged by the loader and nothing is unloaded.
    void LoadScene(std::unique_ptr<TransitionEffect> effect, const std::string& sceneName);

    // The hub's map points (which set the level variation themselves): a colour fade to the level scene.
    void LoadLevelChallenge();
    // A faster fade (0.3 s out, 0.5 s held) back into the level; outside Challenge mode the variation is
    // derived again from the song.
    void RestartLevel();
    // A colour fade to the menu scene of DataManager::MenuToUse (the hub when that scene does not exist).
    void LoadMenu();
    // A level that cannot start: logs why and fades back to the menu scene.
    void ReturnToMenu(std::string_view reason);
    // The scene LoadMenu goes to: the menu of DataManager::MenuToUse when it exists, else the hub.
    static std::string MenuSceneName();

    static std::optional<std::string> GetSceneMenuName(DataManager::Menu menu);
    static std::string GetSceneLevelName(std::string_view songId);
    static std::string GetSceneStartName(std::string_view songId) { return GetSceneLevelName(songId); }
    // The game has no cinematic scenes between levels.
    static std::optional<std::string> GetSceneIntroKinematicName(std::string_view) { return std::nullopt; }
    static std::optional<std::string> GetSceneOutroKinematicName(std::string_view) { return std::nullopt; }
    // The song that follows a finished story level, when there is one.
    static std::optional<std::string> NextStorySong(std::string_view songId);
    // The triangle preset of a level variation.
    static TrianglesPreset TrianglesPresetFor(int variation);

    // Story flow.
    std::optional<std::string> GetNextSceneKinematicName();
    void GoToNextSceneKinematic(std::unique_ptr<TransitionEffect> effect);
    void SetNextSong();
    void StartLevelDirect(std::unique_ptr<TransitionEffect> effect);

    // The first variation whose challenge song is `songId`, else one drawn from the table (the engine's
    // seeded random numbers, so scripted runs repeat); unchanged when the table is empty.
    void SetVariation(std::string_view songId);
    void LoadLevelWithFadeEffect();
    void LoadLevelWithEffect(std::unique_ptr<TransitionEffect> effect);
    void LoadLevelWithTrianglesEffect();
    // None unless the scene is the level scene; then the preset of the current variation (none without an
    // installed factory).
    std::unique_ptr<TransitionEffect> GetBackgroundTrianglesEffect(std::string_view sceneName) const;
    // The story's mountain stage on Hard.
    void LoadZanquilChallenge();

private:
    // The song's bundle, before the target scene loads; a failure sends the transition to the menu scene.
    static engine::Routine LoadBundle(std::shared_ptr<Song> song, std::string target);
    // The id of the song to play; empty when none is chosen.
    static std::string SongId();
};
