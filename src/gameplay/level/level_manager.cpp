/*
 * Runs a level from loading its song to leaving the scene. Awake() hands sheet and audio to the
 * clock, sheet runtime and playfield and listens to tick judgements; Start() applies the editor's
 * start beat and clears the stats; Update() then handles lost controllers, actions, death and the
 * end of the song. When loading fails, cannotStart_ keeps the reason and Update() only returns to
 * the menu. SetPause() stops music, animators, tweens and time together, and the exits cancel what
 * still runs before they load a scene. LevelPadState answers queries about this state.
 */
#include "gameplay/level/level_manager.h"

#include <algorithm>
#include <memory>

#include "data/achievements/game_achievements.h"
#include "data/sheet/music_sheet.h"
#include "data/songs/song.h"
#include "data/songs/song_data_container.h"
#include "data/songs/songs_database.h"
#include "data/state/data_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_mixer.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "gameplay/clock/rhythm_manager.h"
#include "gameplay/input/actions.h"
#include "gameplay/input/game_scene_actions.h"
#include "gameplay/level/info_bar.h"
#include "gameplay/level/level_screens.h"
#include "gameplay/loader/fade_color_effect.h"
#include "gameplay/loader/level_loader.h"
#include "gameplay/loader/level_variations.h"
#include "gameplay/loader/loader.h"
#include "gameplay/sheet/musicsheet_canvas.h"
#include "gameplay/sheet/musicsheet_manager.h"
#include "gameplay/sheet/player_status_manager.h"
#include "gameplay/sheet/tick_behaviour.h"
#include "toolkit/base/scene_singleton.h"
#include "toolkit/script/eb.h"
#include "toolkit/script/kscript_manager.h"
#include "toolkit/script/script_mixer.h"
#include "toolkit/tempo/tempo.h"

namespace QUOR::Levels {
namespace {

const bool kMembers = KestradToolbox::RegisterMembers<LevelManager>();

using KestradToolbox::Tempo;

bool InTransition() {
    return Loader::Instance().IsInTransition();
}

// The first camera whose object name holds the level camera's name.
engine::Camera* LevelCamera() {
    for (engine::Camera* camera : engine::Engine::Current().FindObjectsOfType<engine::Camera>())
        if (camera->GetObject().name.find(Loader::LevelCameraName) != std::string::npos) return camera;
    return nullptr;
}

DataManager& Data() {
    return DataManager::Instance();
}

// Without a current save the difficulty counts as Easy, which also decides whether a death raises
// LoosingInEasyCount.
Difficulty SavedDifficulty() {
    const auto& save = Data().Save().Current;
    return save ? save->Preferences.Difficulty : Difficulty::Easy;
}

}  // namespace

void LevelManager::DeclareMembers(KestradToolbox::Members<LevelManager>& m) {
    // Members are found by these strings at run time. ActivatePixelEffect() tweens "PixelBlock" by
    // name, so a change of that name has to be made in both places.
    m.Field("songId", &LevelManager::songId)
        .Field("startBeat", &LevelManager::startBeat)
        .Property("Pause", &LevelManager::Pause, &LevelManager::SetPause)
        .Property("PauseMusic", &LevelManager::PauseMusic, &LevelManager::SetPauseMusic)
        .Property("PauseAnimations", &LevelManager::PauseAnimations, &LevelManager::SetPauseAnimations)
        .Property("CanPlay", &LevelManager::CanPlay)
        .Property("PixelBlock", &LevelManager::PixelBlock, &LevelManager::SetPixelBlock)
        .Method("EndOfLevel", &LevelManager::EndOfLevel)
        .Method("RestartLevel", &LevelManager::RestartLevel)
        .Method("ExitLevel", &LevelManager::ExitLevel)
        .Method("ActivatePixelEffect", &LevelManager::ActivatePixelEffect);
}

LevelManager* LevelManager::Instance() {
    return KestradToolbox::SceneSingleton<LevelManager>::Find();
}

// Only what is listed here is copied; any other member of this class starts with its default in
// the copy.
LevelManager::LevelManager(const LevelManager& other)
    : engine::Component(other),
      LevelState(other),
      songId(other.songId),
      testDifficulty(other.testDifficulty),
      startBeat(other.startBeat) {}

// ---------------------------------------------------------------------------------------------- start

void LevelManager::Awake() {
    DataManager& data = Data();
    // Losses on Easy add up from level to level until one is started on another difficulty.
    if (SavedDifficulty() != Difficulty::Easy) data.LoosingInEasyCount = 0;
    // The judgement counts of the players cover one level, so each occupied slot starts again from
    // zero.
    if (data.Multiplayer.Activated)
        for (auto& player : data.Multiplayer.players)
            if (player) player->PerfectCount = player->CoolCount = player->BadCount = player->MissCount = 0;

    cannotStart_ = SetUpSong();
    if (cannotStart_) {
        // Nothing of the level runs: no ticks, no scheduled song start.
        if (MusicsheetManager* sheet = MusicsheetManager::Instance()) sheet->SetEnabled(false);
        // Leaves before the subscription below, so no judgement reaches the player status from a
        // level that can't run.
        return;
    }
    // The callback uses this manager, so the subscription must not outlive it.
    if (MusicsheetManager* sheet = MusicsheetManager::Instance())
        validated_ =
            sheet->TickValidated.Subscribe([this](const QUORLibrary::Tick& tick, TickValidation judgement) {
                OnTickValidated(tick, judgement);
            });
}

// Returns nullopt on success, else the reason as text, which Update() passes on with the return to
// the menu. The checks build on each other: scene services first, then song, sheet, audio and
// tempo, and last the version for the difficulty and its margin.
std::optional<std::string> LevelManager::SetUpSong() {
    DataManager& data = Data();
    RhythmManager* clock = RhythmManager::Instance();
    MusicsheetManager* sheet = MusicsheetManager::Instance();
    MusicsheetCanvas* canvas = MusicsheetCanvas::Instance();
    if (!clock || !sheet || !canvas) return "the scene lacks its song clock, sheet runtime or playfield";

    // A song chosen beforehand replaces the scene's songId and turns autoplay off. Otherwise
    // songId, or the challenge's song in its place, is looked up and becomes the chosen song, so a
    // later restart finds it already set.
    if (data.SongToPlay) {
        songId = data.SongToPlay->Id;
        sheet->autoplay = false;
    } else {
        const int variation = LevelVariations::Get().CurrentLevelVariation();
        if (GetObject().GetScene() && GetObject().GetScene()->Name() == LevelLoader::LevelSceneName &&
            variation >= LevelVariations::FirstChallenge) {
            const auto songs = LevelVariations::Get().ChallengeSongs();
            const auto entry = std::ranges::find(songs, variation, &std::pair<int, std::string>::first);
            // A challenge without an entry is logged but doesn't stop the level, which goes on
            // with the songId it had.
            if (entry == songs.end())
                engine::Log::Error(
                    "You have to set the challenge song to load for this challenge in "
                    "RpgIsoLevelManager.ChallengeSongs.");
            else
                songId = entry->second;
            engine::Log::Info("Challenge mode song override");
        }
        data.SongToPlay = SongsDatabase::FindSong(songId);
    }
    engine::Log::Info("Will load song id {}", songId);
    if (!data.SongToPlay)
        return songId.empty() ? "no song was chosen" : "no song \"" + songId + "\" in the catalogue";

    const bool storyMode = data.CurrentGameMode == DataManager::GameMode::Story;
    std::optional<SongDataContainer> song =
        SongDataContainer::GetSongData(songId, *data.SongToPlay, storyMode);
    // The reader has logged what it met.
    if (!song || !song->Sheet) return "the sheet of song \"" + songId + "\" could not be read";
    if (!song->Clip) return "song \"" + songId + "\" has no audio";
    // The negated comparison rejects a NaN tempo along with zero and negative ones; a test for <=
    // 0 would let NaN through.
    if (!(song->Sheet->Bpm > 0))
        return "the sheet of song \"" + songId + "\" has a tempo that is not positive";
    // Ownership moves to the sheet runtime, so from here on the sheet is read through sheet->sheet
    // and no longer through song.
    sheet->sheet = std::move(song->Sheet);
    QUORLibrary::MSVersion* version = sheet->CurrentSheetVersion();
    if (!version) return "the sheet of song \"" + songId + "\" has no version for the difficulty";
    if (!(version->Speed > 0))
        return "the sheet of song \"" + songId + "\" has a beat margin that is not positive";

    clock->SetClip(song->Clip);
    canvas->BeatMargin = version->Speed;
    clock->bpm = sheet->sheet->Bpm;
    const auto& local = data.Save().LocalPreferences;
    // Without local preferences both offsets are 0. The clock gets the sum of the sheet's and the
    // player's audio offset: 0.12 and -0.02 make 0.10. The input offset is only logged here.
    const float audioOffset = local ? local->AudioOffset : 0.f;
    const float inputOffset = local ? local->InputOffset : 0.f;
    clock->offset = sheet->sheet->Offset + audioOffset;
    engine::Log::Info("Play song with audio offset {} and input offset {}", audioOffset, inputOffset);
    // Comes after the sheet is in place and edits its ticks directly, so the runtime sees the new
    // positions.
    if (RebornMode == 1) ApplyRebornCenter(*version);
    return std::nullopt;
}

// Makes button ticks end in the centre, (0.5, 0.5), and enter from the side that matches their
// button, so X comes from the left and Y from above. Ticks that aren't buttons fail the cast and
// keep their values.
void LevelManager::ApplyRebornCenter(QUORLibrary::MSVersion& version) {
    using QUORLibrary::TickButton;
    for (const auto& tick : version.Ticks) {
        auto* button = dynamic_cast<TickButton*>(tick.get());
        if (!button) continue;
        button->FinalPosition = {0.5f, 0.5f};
        switch (button->ButtonType) {
            case TickButton::Button::X:
                button->AppearenceSide = TickButton::ScreenSide::Left;
                break;
            case TickButton::Button::Y:
                button->AppearenceSide = TickButton::ScreenSide::Up;
                break;
            case TickButton::Button::A:
                button->AppearenceSide = TickButton::ScreenSide::Down;
                break;
            case TickButton::Button::B:
                button->AppearenceSide = TickButton::ScreenSide::Right;
                break;
        }
    }
}

void LevelManager::Start() {
    if (cannotStart_) return;
    DataManager& data = Data();
    // The editor gets a lead-in of 4 beats without ticks: for a start beat of 20 the clock is set
    // to 16 and the ticks from 0 to 20 are removed. At 4 or below there is no room for it, and the
    // song runs from its beginning with its ticks.
    if (data.MenuToUse == DataManager::Menu::Editor && data.EditorStartBeat > 4) {
        if (RhythmManager* clock = RhythmManager::Instance()) clock->SetCurrentBeat(data.EditorStartBeat - 4);
        if (MusicsheetManager* sheet = MusicsheetManager::Instance())
            sheet->RemoveTicks(0, data.EditorStartBeat, false);
    }
    if (InfoBar* bar = InfoBar::Instance(); bar && data.SongToPlay) {
        // A festival machine with a configuration shows the festival's name where the artist would
        // stand.
        const bool festival = data.MachineType == DataManager::Machine::Festival && data.FestivalConfig;
        bar->SetTitle((festival ? data.FestivalConfig->FestivalName : data.SongToPlay->Artist) + " / " +
                      data.SongToPlay->Title);
    }
    // Cleared before the song id is stored, so the clearing can't take the new id with it.
    data.CurrentStats.Clear();
    data.CurrentStats.Level = songId;
    LevelImageEffects* effects = LevelImageEffects::Get();
    engine::Camera* main = engine::Camera::Main();
    // Stays null without effects or a main camera; PixelBlock() then reads 1 and setting it does
    // nothing.
    pixelatedEffect_ = effects && main ? effects->FindPixelation(main->GetObject()) : nullptr;
}

// ---------------------------------------------------------------------------------------------- frame

void LevelManager::Update() {
    // Counted every frame, so that only a controller pulled out during play counts.
    const int controllers =
        engine::Input::Exists() ? static_cast<int>(engine::Input::Current().Controllers().size()) : 0;
    // The stored count is empty in the first frame, which therefore can't report a loss. Later a
    // fall from 2 to 1 does, while a rise from 1 to 2 only updates the count.
    const bool controllerLost = attachedControllers_ && controllers < *attachedControllers_;
    attachedControllers_ = controllers;
    RhythmManager* clock = RhythmManager::Instance();
    if (Pause() && clock && clock->IsPlaying()) clock->Pause();
    // A block size of 1 changes nothing on screen, so the effect is enabled only above it, and not
    // in a pause or after death.
    if (engine::Component* pixelation = pixelatedEffect_.Get())
        pixelation->SetEnabled(!playerDead_ && !Pause() && PixelBlock() > 1);

    if (cannotStart_) {
        // The request is dropped while the transition that brought the level runs.
        if (!returnedToMenu_ && !InTransition()) {
            // Set along with the request, so the menu is asked for once and not again in each
            // frame until the scene goes.
            returnedToMenu_ = true;
            LevelLoader::Instance().ReturnToMenu(*cannotStart_);
        }
        return;
    }
    // Also keeps the end check below from requesting the next scene again in each frame of the
    // fade-out.
    if (InTransition() || levelFinished_) return;

    // Taken before the frame's work. A dead player gives no more actions and can't die twice, but
    // the check for the end of the song still runs.
    const bool wasDead = playerDead_;
    // A controller pulled out mid-song stops the song, as a lost focus does, rather than leave the player to
    // a run of misses while they plug it back in.
    if (controllerLost && !wasDead && !Pause()) {
        engine::Log::Info("A controller was unplugged during the song: the level pauses");
        PauseWithMenu();
        return;
    }
    if (!wasDead) {
        // Actions come before the health check, so a health set to 0 by the Kill action leads to
        // Die() in the same frame.
        ReadActions();
        const PlayerStatusManager* status = PlayerStatusManager::Instance();
        if (status && status->Health() <= 0) Die();
    }
    if (clock) {
        const auto clip = clock->Clip();
        // Ends the level kEndMargin before the clip does, so it doesn't depend on the clock
        // reaching the exact length.
        if (clip && clock->CurrentTime() > clip->length - kEndMargin) EndOfLevel();
    }
}

// Handles at most one action per frame, in the order of the tests: when Pause and Retry go down
// together, only the pause happens. The actions after Pause work in a paused level too.
void LevelManager::ReadActions() {
    GameSceneActions& actions = Actions::GameScene();
    if (actions.Pause.WasPressed()) {
        TogglePause();
        return;
    }
    PlayerStatusManager* status = PlayerStatusManager::Instance();
    if (actions.Life.WasPressed()) {
        if (status) status->SetHealth(status->Health() + 0.1f);
    } else if (actions.FullLife.WasPressed()) {
        if (status) status->SetHealth(1);
    } else if (actions.Fury.WasPressed()) {
        if (status) status->SetFury(1);
    } else if (actions.Kill.WasPressed()) {
        if (status) status->SetHealth(0);
    } else if (actions.Retry.WasPressed()) {
        RestartLevel();
    } else if (actions.AutoPlay.WasPressed()) {
        if (MusicsheetManager* sheet = MusicsheetManager::Instance()) sheet->autoplay = !sheet->autoplay;
    } else if (actions.EndLevel.WasPressed()) {
        // The key works in the pause too, whose frozen time would hold the fade out for ever.
        StopEverythingForSceneChange();
        EndOfLevel();
    }
}

void LevelManager::TogglePause() {
    // Only the mobile version goes through the menu, so that it opens and closes with the pause;
    // elsewhere, or without a menu in the scene, the state is flipped directly.
    LevelPauseMenu* menu = DataManager::IsMobileVersion ? LevelPauseMenu::Current() : nullptr;
    if (!menu) {
        SetPause(!Pause());
    } else if (Pause()) {
        menu->Continue();
    } else {
        menu->Pause();
    }
}

void LevelManager::OnApplicationFocus(bool focused) {
    // Acts when the focus comes back, not when it goes. A level that is already paused, over, in
    // transition or unable to start is left alone.
    if (!focused || Pause() || !CanPlay() || cannotStart_) return;
    PauseWithMenu();
}

void LevelManager::PauseWithMenu() {
    // Uses the menu on any platform when there is one, unlike TogglePause().
    if (LevelPauseMenu* menu = LevelPauseMenu::Current())
        menu->Pause();
    else
        SetPause(true);
}

// Runs once per level, as Update() calls it only while playerDead_ is false. The glitch component
// is added first, but its tweens wait until the game-over screen, or the fallback for it, has
// cancelled the running ones.
void LevelManager::Die() {
    DataManager& data = Data();
    if (SavedDifficulty() == Difficulty::Easy) ++data.LoosingInEasyCount;
    engine::Component* glitch = nullptr;
    if (LevelImageEffects* effects = LevelImageEffects::Get())
        if (engine::Camera* camera = LevelCamera())
            glitch = effects->AddGlitch(camera->GetObject(), 0.05f, 0.7f, 0.9f);
    if (engine::SoundMixer* mixer = KestradToolbox::ScriptMixer::Get())
        mixer->PlaySound(DieSound, {.volume = 1});
    else
        engine::Log::Warning("No sound mixer: \"{}\" not played", DieSound);

    if (LevelGameOver* gameOver = LevelGameOver::Current()) {
        gameOver->Show();
    } else {
        // What the game-over screen does first: the level stops, the game does not pause.
        SetPauseMusic(true);
        Tempo::Instance().CancelEverything(false, false);
        SetPauseAnimations(true);
    }
    // From here CanPlay() is false and Update() reads no more actions.
    playerDead_ = true;
    if (glitch) {
        // After the screen's cancellation, so they survive it.
        Tempo& tempo = Tempo::Instance();
        // Both strengths fade out within one second, displacement from 0.3 and colour from 0.1,
        // down to 0.
        tempo.Value(*glitch, "DisplacementIntensity", 0.3f, 0.f, 1.f, Tempo::Easing{}, 0.f, true);
        tempo.Value(*glitch, "ColorIntensity", 0.1f, 0.f, 1.f, Tempo::Easing{}, 0.f, true);
    }
    data.CurrentStats.PlayerIsDead = true;
    // Raised last, so listeners find the death already recorded in the level and in the stats.
    justDied_.Raise();
}

void LevelManager::OnTickValidated(const QUORLibrary::Tick& /*tick*/, TickValidation judgement) {
    PlayerStatusManager* status = PlayerStatusManager::Instance();
    if (!status) return;
    // A Bad weighs half as much as a Miss, 0.5 against 1; other judgements have no effect here.
    if (judgement == TickValidation::Bad)
        status->Scratch(0.5f, kScratch);
    else if (judgement == TickValidation::Miss)
        status->Scratch(1.f, kScratch);
}

// ---------------------------------------------------------------------------------------------- pause

void LevelManager::SetPause(bool paused) {
    // The four stops belong together: music left running would drift away from frozen ticks, and
    // frozen time alone doesn't stop the clock's audio. The event follows them, so listeners see
    // the finished state.
    SetPauseMusic(paused);
    SetPauseAnimations(paused);
    Tempo::Instance().pause = paused;
    engine::Engine::Current().time.timeScale = paused ? 0.f : 1.f;
    pauseChanged_.Raise(paused);
}

bool LevelManager::PauseMusic() const {
    // Read from the clock instead of stored, so it also tells when the music stopped by itself. A
    // scene without a clock counts as paused.
    const RhythmManager* clock = RhythmManager::Instance();
    return !clock || !clock->IsPlaying();
}

void LevelManager::SetPauseMusic(bool paused) {
    RhythmManager* clock = RhythmManager::Instance();
    if (!clock) return;
    // The clock is called only on a real change, so repeating a request does nothing.
    if (paused && clock->IsPlaying())
        clock->Pause();
    else if (!paused && !clock->IsPlaying())
        clock->Play();
}

void LevelManager::SetPauseAnimations(bool paused) {
    pauseAnimations_ = paused;
    if (paused) {
        std::vector<engine::Animator*> animators =
            GetObject().GetComponentsInChildren<engine::Animator>(true);
        if (const MusicsheetManager* sheet = MusicsheetManager::Instance()) {
            auto more = sheet->GetObject().GetComponentsInChildren<engine::Animator>(true);
            animators.insert(animators.end(), more.begin(), more.end());
        }
        for (engine::Animator* animator : animators) {
            // Disabled animators are not recorded, so resuming leaves their speed alone.
            if (!animator->Enabled()) continue;
            pausedAnimators_.emplace_back(*animator);
            animator->speed = 0;
        }
    } else {
        // Animators destroyed during the pause are skipped and the others get speed 1. The list is
        // then emptied, so the next pause starts a new one.
        for (const auto& animator : pausedAnimators_)
            if (engine::Animator* live = animator.Get()) live->speed = 1;
        pausedAnimators_.clear();
    }
}

bool LevelManager::CanPlay() const {
    // A paused level still counts as playable; the end of the level, death and a scene transition
    // are what rule it out.
    return !levelFinished_ && !playerDead_ && !InTransition();
}

// ---------------------------------------------------------------------------------------------- exits

void LevelManager::EndOfLevel() {
    DataManager& data = Data();
    // Story and challenge lead to the medal scene, as does any mode on mobile, but only on a
    // Classic machine. Arcade on a desktop, for example, goes to the recap.
    const bool medal =
        (data.CurrentGameMode == DataManager::GameMode::Story ||
         data.CurrentGameMode == DataManager::GameMode::Challenge || DataManager::IsMobileVersion) &&
        data.MachineType == DataManager::Machine::Classic;
    std::string scene = medal ? MedalSceneName : RecapSceneName;
    data.RetryCount = 0;
    levelFinished_ = true;
    if (!engine::Engine::Current().HasScene(scene)) {
        // A finished level that stayed would keep the game stuck on it.
        engine::Log::Error("Scene \"{}\" doesn't exist: the finished level goes back to the menu", scene);
        scene = LevelLoader::MenuSceneName();
    }
    Loader::Instance().LoadScene(scene, std::make_unique<FadeColorEffect>());
}

// Must run before the new scene is requested: cancelling tweens afterwards would also take the
// fade-out.
void LevelManager::StopEverythingForSceneChange() {
    for (auto* body : engine::Engine::Current().FindObjectsOfType<engine::Rigidbody2D>(true))
        body->SetIsKinematic(true);
    Tempo& tempo = Tempo::Instance();
    tempo.CancelEverything(false, false);
    EB::Instance().CancelAll();
    KestradToolbox::KScriptManager::Instance().CancelAll();
    // The fade-out must run even though the game may be paused (time scale 0).
    tempo.useUnscaledTime = true;
    tempo.pause = false;
}

void LevelManager::RestartLevel() {
    DataManager& data = Data();
    // EndOfLevel() and ExitLevel() set this back to 0, so it counts the retries in a row.
    ++data.RetryCount;
    data.Achievements.UpdateCompletion<BeBraveAchievement>();
    StopEverythingForSceneChange();
    LevelLoader::Instance().RestartLevel();
}

void LevelManager::ExitLevel() {
    Data().RetryCount = 0;
    StopEverythingForSceneChange();
    Loader::Instance().LoadScene(LevelLoader::MenuSceneName(), std::make_unique<FadeColorEffect>());
}

// ---------------------------------------------------------------------------------------------- pixelation

float LevelManager::PixelBlock() const {
    const LevelImageEffects* effects = LevelImageEffects::Get();
    engine::Component* pixelation = pixelatedEffect_.Get();
    // Missing parts read as 1, the size at which Update() keeps the effect disabled; so does a
    // member that holds no float.
    if (!effects || !pixelation) return 1;
    // Goes by the member name the effects object supplies, so the level needs no knowledge of the
    // component's type.
    const KestradToolbox::Value value = KestradToolbox::ReflectionHelper::Get(
        KestradToolbox::ObjectRef::Of(*pixelation), effects->PixelationMember());
    const float* block = value.TryGet<float>();
    return block ? *block : 1.f;
}

void LevelManager::SetPixelBlock(float block) {
    const LevelImageEffects* effects = LevelImageEffects::Get();
    engine::Component* pixelation = pixelatedEffect_.Get();
    if (!effects || !pixelation) return;
    KestradToolbox::ReflectionHelper::SetValue(KestradToolbox::ObjectRef::Of(*pixelation),
                                               effects->PixelationMember(), block);
}

void LevelManager::ActivatePixelEffect() {
    Tempo& tempo = Tempo::Instance();
    // The first tween climbs to 4 in 0.2 seconds. The second waits those 0.2 seconds and falls
    // back to 1 in another 0.2, so the burst lasts 0.4 in all.
    tempo.Value(*this, "PixelBlock", 4.f, 0.2f, Tempo::Easing{}, 0.f, true);
    // From 4: a start value taken now would be the block size before the burst.
    tempo.Value(*this, "PixelBlock", 4.f, 1.f, 0.2f, Tempo::Easing{}, 0.2f);
}

// ---------------------------------------------------------------------------------------------- pad

float LevelPadState::PlayerHealth() const {
    const PlayerStatusManager* status = PlayerStatusManager::Instance();
    // Without a player status the pad is told full health.
    return status ? status->Health() : 1.f;
}

bool LevelPadState::LevelPaused() const {
    const LevelManager* level = LevelManager::Instance();
    return level && level->Pause();
}

bool LevelPadState::GameOverAcceptsChoices() const {
    // A game-over screen decides for itself when choices count; without one they count from the
    // moment of death.
    if (const LevelGameOver* gameOver = LevelGameOver::Current()) return gameOver->AllowQuit();
    const LevelManager* level = LevelManager::Instance();
    return level && level->PlayerDead();  // no screen to wait for
}

void LevelPadState::ForEachTickOnScreen(const std::function<void(const QUORLibrary::Tick&)>& visit) const {
    const MusicsheetManager* sheet = MusicsheetManager::Instance();
    if (!sheet) return;
    // Views that are gone, or that have no tick linked, are passed over, so the visitor always
    // gets a valid tick.
    for (const auto& view : sheet->TicksInScreen())
        if (const TickBehaviour* live = view.Get(); live && live->LinkedTick) visit(*live->LinkedTick);
}

void LevelPadState::RestartLevel() {
    // Goes straight to the loader: the retry count, the achievement and the cancelling in
    // LevelManager::RestartLevel() are not part of this path.
    LevelLoader::Instance().RestartLevel();
}

void LevelPadState::QuitToMenu() {
    // Likewise loads the menu directly and leaves RetryCount as it is, where
    // LevelManager::ExitLevel() resets it.
    Loader::Instance().LoadScene(LevelLoader::MenuSceneName(), std::make_unique<FadeColorEffect>());
}

}  // namespace QUOR::Levels
