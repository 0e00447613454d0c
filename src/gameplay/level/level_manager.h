#pragma once
// The level controller: runs one level from its first frame to the end of the song.
//
// When created it hands the song's clip and sheet to the song clock, the sheet runtime and the playfield
// (so the level scene makes them first); every frame it watches the pause input, the debug actions, the
// player's health and the song time. It owns the level's pause (music, animators, tweens, time scale) and
// raises JustDied and PauseChanged, and it performs the three ways out: the end (to the medal screen),
// the restart and the exit (to the menu). A Bad or a Miss costs a little health, never below 0.05.
//
// A level that cannot start (no song, no clip, no sheet for the difficulty, a tempo or beat margin that is
// not positive) logs why and goes back to the menu as soon as the transition that brought it has ended;
// its sheet runtime never starts.
//
// Frame order: after the song clock, the inputs and the playfield, before the sheet runtime, so the pause
// written here holds for this frame's judgements.

#include <optional>
#include <string>
#include <vector>

#include "data/saves/game_enums.h"
#include "data/stats/tick_validation.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "gameplay/input/pad_level_state.h"
#include "gameplay/sheet/level_state.h"
#include "gameplay/sheet/signal.h"
#include "toolkit/base/members.h"

namespace engine {
class Animator;
}
namespace QUORLibrary {
class MSVersion;
class Tick;
}  // namespace QUORLibrary

namespace QUOR::Levels {

class LevelManager : public engine::Component, public LevelState {
public:
    static constexpr const char* MedalSceneName = "EndLevelMedal";
    static constexpr const char* RecapSceneName = "RecapScene";
    static constexpr const char* DieSound = "LevelDie";
    static constexpr float kEndMargin = 1;  // seconds before the clip's end at which the level ends
    // Health a judgement costs: Bad half of it, Miss all of it (never lethal).
    static constexpr float kScratch = 0.02f;

    static void DeclareMembers(KestradToolbox::Members<LevelManager>& m);

    // The scene's controller; nullptr when it has none (never made on demand).
    static LevelManager* Instance();

    // Layout of the button ticks: 1 puts them all at the centre (the development start menu sets it).
    static inline int RebornMode = 0;

    LevelManager() = default;
    // A copy has the settings and no state.
    LevelManager(const LevelManager& other);

    // --- scene settings, read only when the scene starts without a chosen song (development)
    std::string songId;
    Difficulty testDifficulty = Difficulty::Easy;
    int startBeat = 0;

    const std::string& SongId() const { return songId; }
    void SetSongId(std::string id) { songId = std::move(id); }
    Difficulty TestDifficulty() const { return testDifficulty; }
    void SetTestDifficulty(Difficulty difficulty) { testDifficulty = difficulty; }
    int StartBeat() const { return startBeat; }
    void SetStartBeat(int beat) { startBeat = beat; }

    // --- LevelState
    bool Pause() const override { return pauseAnimations_; }
    Signal<bool>& PauseChanged() override { return pauseChanged_; }
    Signal<>& JustDied() override { return justDied_; }

    // Music, animators and tweens stopped or restarted, time scale 0 or 1, then PauseChanged.
    void SetPause(bool paused);
    // Whether the clock's audio source is not playing.
    bool PauseMusic() const;
    void SetPauseMusic(bool paused);
    bool PauseAnimations() const { return pauseAnimations_; }
    // Stops the enabled animators under this object and the sheet runtime's (inactive ones included), or
    // restarts at speed 1 those stopped before.
    void SetPauseAnimations(bool paused);

    // Not finished, not dead, and no transition running.
    bool CanPlay() const;
    bool PlayerDead() const { return playerDead_; }
    bool LevelFinished() const { return levelFinished_; }
    // Why the level cannot start; none when it plays.
    const std::optional<std::string>& CannotStart() const { return cannotStart_; }

    // To the medal screen (or the recap scene off the phone's classic flow).
    void EndOfLevel();
    // Counts a retry, stops every tween, beat event and script, and reloads the level.
    void RestartLevel();
    // Stops the same and fades back to the menu.
    void ExitLevel();
    // A short pixelation burst on the main camera.
    void ActivatePixelEffect();

    // Bad and Miss cost health; the other judgements nothing.
    void OnTickValidated(const QUORLibrary::Tick& tick, TickValidation judgement);

    // The button ticks' final positions and sides by the centred layout.
    static void ApplyRebornCenter(QUORLibrary::MSVersion& version);

    int ExecutionOrder() const override { return -110; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

private:
    // Hands the song to the clock, the sheet runtime and the playfield; the reason when it cannot.
    std::optional<std::string> SetUpSong();
    void ReadActions();
    void Die();
    // The pause action: the phone's menu opens or continues; elsewhere the pause toggles.
    void TogglePause();
    // The phone's pause menu opens, else the level pauses.
    void PauseWithMenu();
    void StopEverythingForSceneChange();
    // The block size of the main camera's pixelation, tweened by name as "PixelBlock".
    float PixelBlock() const;
    void SetPixelBlock(float block);

    Signal<bool> pauseChanged_{"LevelManager::PauseChanged"};
    Signal<> justDied_{"LevelManager::JustDied"};
    Signal<const QUORLibrary::Tick&, TickValidation>::Subscription validated_;
    std::vector<engine::Ref<engine::Animator>> pausedAnimators_;
    engine::Ref<engine::Component> pixelatedEffect_;
    bool pauseAnimations_ = false;
    bool playerDead_ = false;
    bool levelFinished_ = false;
    std::optional<std::string> cannotStart_;
    bool returnedToMenu_ = false;
    std::optional<int> attachedControllers_;  // as counted in the last frame
};

// The level as the touch pad sees it, beside the level controller: health, pause, the ticks on screen,
// and the game-over choices (which go straight to the level routing, without counting a retry).
class LevelPadState : public engine::Component, public PadLevelState {
public:
    float PlayerHealth() const override;
    bool LevelPaused() const override;
    bool GameOverAcceptsChoices() const override;
    void ForEachTickOnScreen(const std::function<void(const QUORLibrary::Tick&)>& visit) const override;
    void RestartLevel() override;
    void QuitToMenu() override;
};

}  // namespace QUOR::Levels
