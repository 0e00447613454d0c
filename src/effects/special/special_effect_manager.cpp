/*
 * Drives the effects of the shared static list from the song beat. Each call into an effect goes
 * through one guarded helper, so a throw ends that effect's part and not the frame. Update alone
 * starts effects, the pause and death signals reach only those started and not failed, and
 * destruction stops the whole list.
 */
#include "effects/special/special_effect_manager.h"

#include <exception>

#include "data/state/data_manager.h"
#include "effects/image/image_effect_preload.h"
#include "engine/core/log.h"
#include "engine/render/shader.h"
#include "gameplay/clock/rhythm_manager.h"
#include "gameplay/level/level_manager.h"

namespace {

// Runs one step of an effect. A throw marks the effect failed (logged the first time only) and gives false.
template <typename Step>
bool RunStep(SpecialEffectBase& effect, const char* stepName, bool& failed, Step&& step) {
    // The flag comes in by reference because failed_ is private and only the manager class is a
    // friend of the effect.
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        if (!failed)
            engine::Log::Error("The special effect {} failed to {} and is skipped: {}", effect.Name(),
                               stepName, e.what());
    } catch (...) {
        if (!failed)
            engine::Log::Error("The special effect {} failed to {} and is skipped", effect.Name(), stepName);
    }
    // Set after the logging above, which reads the old value to tell a first failure from a
    // repeat.
    failed = true;
    return false;
}

}  // namespace

bool SpecialEffectManager::Active() {
    // The list outlives the level that set it, so the mode is tested too; otherwise a leftover
    // list would run in other modes.
    return SpecialEffects && DataManager::Instance().CurrentGameMode == DataManager::GameMode::Challenge;
}

std::vector<std::string_view> SpecialEffectManager::RunningEffectNames() {
    std::vector<std::string_view> names;
    if (!Active()) return names;
    for (const auto& effect : *SpecialEffects)
        if (effect && effect->IsStarted && !effect->failed_) names.push_back(effect->Name());
    return names;
}

void SpecialEffectManager::Awake() {
    // Tests the mode alone, because the list may not be set yet at this point.
    if (DataManager::Instance().CurrentGameMode != DataManager::GameMode::Challenge) return;
    ImageEffectPreload::Run();
    // The canons' particles too: their effects start the canons mid-song.
    engine::Shaders::Preload({"Particles/Default"});
}

void SpecialEffectManager::Start() {
    if (QUOR::Levels::LevelManager* level = QUOR::Levels::LevelManager::Instance()) {
        pauseChanged_ = level->PauseChanged().Subscribe([this](bool isPaused) { OnPauseChanged(isPaused); });
        justDied_ = level->JustDied().Subscribe([this] { OnJustDied(); });
    }
}

void SpecialEffectManager::Update() {
    if (!Active()) return;
    const RhythmManager* clock = RhythmManager::Instance();
    if (!clock) return;
    // Read once, so all effects of a frame are judged against the same beat.
    const float beat = clock->CurrentBeat();

    const EffectList& list = *SpecialEffects;
    // An index, with the size read afresh at each pass, stays usable when a step assigns a new
    // list; iterators would not.
    for (size_t i = 0; i < list.size(); ++i) {
        // Held for the visit: a step may replace the list.
        const std::shared_ptr<SpecialEffectBase> effect = list[i];
        if (!effect || effect->failed_) continue;
        SpecialEffectBase& e = *effect;

        // With bounds 8 and 16, beat 8 does nothing, 8.1 starts and updates, and 16.1 stops. If
        // the beat jumps from 7.9 to 16.1, the effect is never started.
        const bool inWindow = (!e.StartBeat || *e.StartBeat < beat) && (!e.EndBeat || *e.EndBeat > beat);
        if (inWindow) {
            if (!e.IsStarted) {
                // Marked first: a start that fails leaves the effect started.
                e.IsStarted = true;
                // Going on to the next effect also skips the stop below, so a failed effect keeps
                // IsStarted until OnDestroy.
                if (!RunStep(e, "start", e.failed_, [&] { e.StartEffect(); })) continue;
            }
            if (!RunStep(e, "update", e.failed_, [&] { e.UpdateEffect(); })) continue;
        }
        // An effect without an EndBeat never gets here and runs until OnDestroy.
        if (e.IsStarted && e.EndBeat && *e.EndBeat < beat) {
            RunStep(e, "stop", e.failed_, [&] { e.StopEffect(); });
            // Cleared even when the stop threw.
            e.IsStarted = false;
        }
    }
}

void SpecialEffectManager::OnPauseChanged(bool isPaused) {
    if (!SpecialEffects) return;
    const EffectList& list = *SpecialEffects;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::shared_ptr<SpecialEffectBase> effect = list[i];
        if (!effect || !effect->IsStarted || effect->failed_) continue;
        if (isPaused)
            RunStep(*effect, "pause", effect->failed_, [&] { effect->PauseEffect(); });
        else
            RunStep(*effect, "unpause", effect->failed_, [&] { effect->UnpauseEffect(); });
    }
}

void SpecialEffectManager::OnJustDied() {
    // No unpause follows: the level accepts no pause change once the player is dead.
    OnPauseChanged(true);
}

void SpecialEffectManager::OnDestroy() {
    if (!Active()) return;
    const EffectList& list = *SpecialEffects;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::shared_ptr<SpecialEffectBase> effect = list[i];
        if (!effect) continue;
        // Failed effects are included, since a start that threw halfway may have changed
        // something. This relies on StopEffect being harmless for effects that never started.
        RunStep(*effect, "stop", effect->failed_, [&] { effect->StopEffect(); });
        effect->IsStarted = false;
    }
}
