/*
 * Judges ticks and carries each view from its approach to its return to the pool. A press goes
 * through Validate and ValidateAt to Judge, and a judgement ends in Validate(TickValidation),
 * which counts it, announces it and shows its effects; FrameStep sends late ticks to that same
 * last step as a Miss. The flags set there decide how FrameStep treats a held tick's tail. Totals
 * live in DataManager, and each player's recorded press lives in MusicsheetManager under the
 * tick's address, so both outlast the view's use for one tick. A false result from FrameStep tells
 * a derived view to stop working on this frame.
 */
#include "gameplay/sheet/tick_behaviour.h"

#include <algorithm>
#include <cmath>

#include "data/sheet/music_sheet.h"
#include "data/state/data_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"  // the clock's header reads its source inline
#include "engine/core/engine.h"
#include "gameplay/clock/rhythm_manager.h"
#include "gameplay/input/ticks_input_manager.h"
#include "gameplay/sheet/level_state.h"
#include "gameplay/sheet/multiplayer_faces.h"
#include "gameplay/sheet/musicsheet_canvas.h"
#include "gameplay/sheet/musicsheet_manager.h"
#include "gameplay/sheet/player_status_manager.h"
#include "gameplay/sheet/validation_effect.h"
#include "toolkit/base/animation_util.h"
#include "toolkit/base/pool_manager.h"
#include "toolkit/tempo/tempo.h"

using QUORLibrary::Tick;
using QUORLibrary::TickButton;
using QUORLibrary::TickTrigger;

namespace {

const bool kMembers = KestradToolbox::RegisterMembers<TickBehaviour>();

float SongBeat() {
    const RhythmManager* clock = RhythmManager::Instance();
    return clock ? clock->CurrentBeat() : 0.f;
}

// Returned by reference, so the increments made through it land in the run's own totals.
Stats& CurrentStats() {
    return DataManager::Instance().CurrentStats;
}

// Folds the activation flag into the pointer: nullptr means there is no active local multiplayer.
const MultiplayerData* ActiveMultiplayer() {
    const MultiplayerData& roster = DataManager::Instance().Multiplayer;
    return roster.Activated ? &roster : nullptr;
}

}  // namespace

void TickBehaviour::DeclareMembers(KestradToolbox::Members<TickBehaviour>& m) {
    m.Field("MissRatio", &TickBehaviour::MissRatio)
        .Field("Validated", &TickBehaviour::Validated)
        .Field("Missed", &TickBehaviour::Missed)
        .Field("HoldingFailed", &TickBehaviour::HoldingFailed)
        .Field("IsInitialized", &TickBehaviour::IsInitialized)
        .Property("CorrectedCurrentBeat", &TickBehaviour::CorrectedCurrentBeat)
        .Property("HoldingRatio", &TickBehaviour::HoldingRatio);
}

std::optional<TickValidation> TickBehaviour::Judge(float beat, float tickBeat, float bpm) {
    // At 120 bpm a beat lasts 0.5 s, so the windows reach 0.12 beat for Perfect, 0.3 for Cool and
    // 0.4 for Bad on either side of the tick.
    const float beatLength = 60.f / bpm;  // seconds
    const auto inside = [&](engine::Vec2 window) {
        return tickBeat - window.x / beatLength < beat && beat < tickBeat + window.y / beatLength;
    };
    // The windows are nested, so the narrowest must be tested first; with Bad in front, a perfect
    // press would be judged Bad.
    if (inside(PerfectTimingWindow)) return TickValidation::Perfect;
    if (inside(CoolTimingWindow)) return TickValidation::Cool;
    if (inside(BadTmingWindow)) return TickValidation::Bad;
    return std::nullopt;
}

float TickBehaviour::CorrectedCurrentBeat() const {
    const RhythmManager* clock = RhythmManager::Instance();
    if (!clock) return 0.f;
    const auto& preferences = DataManager::Instance().Save().LocalPreferences;
    const float inputOffset = preferences ? preferences->InputOffset : 0.f;
    // As the stored offset has always been applied: seconds times seconds per beat.
    return clock->CurrentBeat() - inputOffset * 60.f / clock->bpm;
}

float TickBehaviour::HoldingRatio() const {
    const TicksInputManager* inputs = TicksInputManager::Instance();
    if (!LinkedTick || !inputs) return 0.f;
    const TicksInput& input = inputs->Main();
    if (const TickButton* button = LinkedTick->AsButton()) {
        switch (button->ButtonType) {
            case TickButton::Button::X:
                return input.LeftHolding();
            case TickButton::Button::Y:
                return input.UpHolding();
            case TickButton::Button::A:
                return input.DownHolding();
            case TickButton::Button::B:
                return input.RightHolding();
        }
    } else if (const TickTrigger* trigger = LinkedTick->AsTrigger()) {
        return trigger->TypeTrigger == TickTrigger::Trigger::Right ? input.RightTriggerHolding()
                                                                   : input.LeftTriggerHolding();
    }
    return 0.f;
}

// The origin is also the answer when there is no canvas. Triggers have a target per side; buttons
// share one target, except in DDR mode, where each has its own.
engine::Vec3 TickBehaviour::FinalPosition() const {
    const MusicsheetCanvas* canvas = MusicsheetCanvas::Instance();
    if (!LinkedTick || !canvas) return {0, 0, 0};
    engine::Vec2 position{0, 0};
    if (const TickTrigger* trigger = LinkedTick->AsTrigger())
        position = canvas->GetTriggerTargetPosition(static_cast<int>(trigger->TypeTrigger));
    else if (const TickButton* button = LinkedTick->AsButton())
        position = canvas->DDRMode ? canvas->GetButtonTargetDDRPosition(static_cast<int>(button->ButtonType))
                                   : canvas->GetButtonTargetPosition();
    return {position, 0};
}

bool TickBehaviour::IsButton() const {
    // An unlinked view counts as a button, so PoolId then names the button pool.
    return !LinkedTick || LinkedTick->AsButton() != nullptr;
}

const char* TickBehaviour::PoolId() const {
    return IsButton() ? MusicsheetManager::kButtonPool : MusicsheetManager::kTriggerPool;
}

void TickBehaviour::Validate(std::optional<int> playerIndex) {
    ValidateAt(CorrectedCurrentBeat(), playerIndex);
}

void TickBehaviour::ValidateAt(float beat, std::optional<int> playerIndex) {
    if (const LevelState* level = LevelState::Current(); level && level->Pause()) return;
    const RhythmManager* clock = RhythmManager::Instance();
    if (!LinkedTick || !clock) return;
    const std::optional<TickValidation> judgement = Judge(beat, LinkedTick->Beat, clock->bpm);
    // A press outside the windows leaves no trace in the totals or the player records, so the tick
    // can still be judged by a later press.
    if (!judgement) return;

    // Both an active roster and a player index are needed to record a press per player; without
    // either, the judgement is applied straight away.
    if (const MultiplayerData* roster = ActiveMultiplayer(); roster && playerIndex) {
        MusicsheetManager* sheet = MusicsheetManager::Instance();
        // Checked before the index is cast to size_t, where a negative value would turn into a
        // huge one.
        if (!sheet || *playerIndex < 0 || *playerIndex >= MultiplayerData::kMaxPlayers) return;
        auto& record = sheet->MultiplayerValidation[LinkedTick.get()];
        auto& entry = record[static_cast<size_t>(*playerIndex)];
        // Only a player's first judged press on this tick is recorded and counted; a repeat
        // changes neither the stored beat nor that player's totals.
        if (!entry) {
            entry = beat;
            if (MultiplayerFaces* faces = MultiplayerFaces::Current())
                faces->ValidationEffect(*playerIndex, *judgement);
            if (auto& identity =
                    DataManager::Instance().Multiplayer.players[static_cast<size_t>(*playerIndex)])
                identity->AddValidation(*judgement);
        }
        const auto judged =
            std::count_if(record.begin(), record.end(), [](const auto& e) { return e.has_value(); });
        // The tick waits until every player has pressed. With three players, the first two presses
        // stop here and the third goes on, so the shared totals and the event carry the judgement
        // of the press that completed the set. If someone never presses, FrameStep's Miss closes
        // the tick instead.
        if (judged < roster->PlayersCount()) return;
    }
    Validate(*judgement);
}

void TickBehaviour::Validate(TickValidation judgement) {
    // Held for the whole step: a listener may unlink the view.
    const std::shared_ptr<const Tick> tick = LinkedTick;
    if (!tick) return;
    CurrentStats().AddValidation(judgement);
    // Listeners run before Validated and Missed are set below, so they must take the judgement
    // from the event and not from the view's flags.
    if (MusicsheetManager* sheet = MusicsheetManager::Instance()) sheet->FireValidation(*tick, judgement);
    const engine::Vec3 target = FinalPosition();
    ValidationEffect(target, judgement);
    if (judgement != TickValidation::Miss) Burst(target);
    // A held tick keeps its view, since its tail still has to be followed by FrameStep.
    if (tick->Duration == 0) ReturnToPool();
    // Set even when the view has just been freed; ResetValues clears it before the view serves
    // another tick.
    Validated = true;
    Missed = judgement == TickValidation::Miss;

    // Gives a Miss to each roster player with no recorded press. If one of three players pressed
    // and the tick then ran out, the other two get it here; when all have pressed, the loop finds
    // nobody.
    if (const MultiplayerData* roster = ActiveMultiplayer()) {
        MusicsheetManager* sheet = MusicsheetManager::Instance();
        MultiplayerFaces* faces = MultiplayerFaces::Current();
        if (!sheet || !faces) return;
        auto& record = sheet->MultiplayerValidation[tick.get()];
        for (int player = 0; player < MultiplayerData::kMaxPlayers; ++player) {
            auto& identity = DataManager::Instance().Multiplayer.players[static_cast<size_t>(player)];
            if (!roster->players[static_cast<size_t>(player)] || record[static_cast<size_t>(player)])
                continue;
            faces->ValidationEffect(player, TickValidation::Miss);
            if (identity) identity->AddValidation(TickValidation::Miss);
        }
    }
}

void TickBehaviour::ResetValues() {
    // A view that has not yet run a frame step returns here and keeps its link and fields as they
    // are.
    if (!IsInitialized) return;
    // Virtual: a derived view applies the opacity to its own sprites.
    SetOpacity(1);
    LinkedTick.reset();
    MissRatio = 0;
    Validated = Missed = HoldingFailed = false;
}

bool TickBehaviour::FrameStep() {
    IsInitialized = true;
    // The local pointer keeps the tick alive to the end of the step, even if a listener called
    // from Validate unlinks the view.
    const std::shared_ptr<const Tick> tick = LinkedTick;
    // Nothing to judge, but the view has not been pooled, hence true.
    if (!tick) return true;
    const float b = tick->Beat;

    // Misses are in beats, not seconds: 0.2 beat late at any tempo.
    const float corrected = CorrectedCurrentBeat();
    if (corrected > b && !Validated) {
        // Rises from 0 to 1 as the tick gets later: 0.1 beat late gives 0.5, and at 0.2 the tick
        // is missed. Above 60 bpm this comes before the late end of the Bad window, which is fixed
        // in seconds.
        MissRatio = (corrected - b) / kMissDelay;
        if (MissRatio >= 1) {
            Validate(TickValidation::Miss);
            if (tick->Duration > 0) ++CurrentStats().BadCount;  // the hold is lost with its head
        }
    } else {
        MissRatio = 0;
    }
    if (!GetObject().ActiveSelf()) return false;  // a plain tick went back to its pool

    if (tick->Duration > 0) {
        const MusicsheetManager* sheet = MusicsheetManager::Instance();
        const bool autoplay = sheet && sheet->autoplay;
        // Any ratio above 0 still counts as holding, so a half-released trigger keeps the tail
        // alive. HoldingFailed makes the failure count once, and autoplay is exempt because no key
        // is held.
        if (Validated && HoldingRatio() <= 0 && !HoldingFailed && !autoplay) {
            HoldingFailed = true;
            // A missed head has already added its Bad for the tail, so here the hold is only
            // marked as failed.
            if (!Missed) {
                ValidationEffect(FinalPosition(), TickValidation::Bad);
                ++CurrentStats().BadCount;
            }
        }
        // The tail ends on the corrected beat, the same time base its head was judged on.
        if (CorrectedCurrentBeat() > b + tick->Duration) {
            // Reached by holds shorter than the miss delay: with a duration of 0.1, a tick 0.15
            // beat late is past its end while MissRatio is only 0.75. It gets the same Miss and
            // Bad as any other lost hold.
            if (!Validated) {
                Validate(TickValidation::Miss);
                ++CurrentStats().BadCount;
            } else if (!HoldingFailed && !Missed) {
                const engine::Vec3 target = FinalPosition();
                Burst(target);
                ValidationEffect(target, TickValidation::Perfect);
                // The tail's result goes straight into the totals and not through Validate, which
                // would announce the tick a second time.
                ++CurrentStats().PerfectCount;
            }
            ReturnToPool();
            return false;
        }
    }

    if (const MusicsheetCanvas* canvas = MusicsheetCanvas::Instance()) {
        const float beat = SongBeat();
        const float fade = canvas->HideTicksAtBeat;
        // Fades the tick out as it nears its beat. With a fade of 2 and a tick on beat 10, opacity
        // is 1 up to beat 8, 0.5 at beat 9 and 0 from beat 10.
        if (fade > 0.1f && beat < b + fade) SetOpacity(std::clamp((b - beat) / fade, 0.f, 1.f));
        const float hide = canvas->HideTicksEveryBeats;
        const float show = canvas->ShowTicksEveryBeats;
        // Blinks on the song's beat. With show 3 and hide 1 the cycle is 4 beats: 6.5 falls at 2.5
        // and is visible, 7.5 falls at 3.5 and is hidden. Written after the fade, so the blink
        // wins when both are on.
        if (hide > 0.1f && show > 0.1f) SetOpacity(std::fmod(beat, hide + show) > show ? 0.f : 1.f);
    }
    return true;
}

void TickBehaviour::ReturnToPool() {
    // The pool is chosen from the linked tick's kind, so the link should still be in place when
    // this runs.
    KestradToolbox::PoolManager::Instance().FreeGameObject(PoolId(), GetObject());
}

namespace {

// Pooled effects hang under the sheet runtime's object, in its frame.
void HangUnderSheet(engine::Object& effect, engine::Vec3 position) {
    if (MusicsheetManager* sheet = MusicsheetManager::Instance();
        sheet && effect.Parent() != &sheet->GetObject())
        effect.SetParent(&sheet->GetObject(), false);
    // Set after the parent, because a local position is relative to it.
    effect.GetTransform().SetLocalPosition(position);
}

float SizeRatio() {
    const MusicsheetCanvas* canvas = MusicsheetCanvas::Instance();
    return canvas ? canvas->TicksSizeRatio : 1.f;
}

}  // namespace

void TickBehaviour::ValidationEffect(engine::Vec3 position, TickValidation level) {
    KestradToolbox::PooledObject& entry =
        KestradToolbox::PoolManager::Instance().GetObjectFromPool(MusicsheetManager::kValidationPool);
    engine::Object& popup = *entry.gameObject;
    HangUnderSheet(popup, position);
    // The leading :: is needed: inside this class the plain name means the method.
    auto* effect = popup.GetComponent<::ValidationEffect>();
    if (!effect) {
        engine::Log::Error("The template \"ValidationEffect\" has no ValidationEffect component");
        return;
    }
    KestradToolbox::Tempo& tempo = KestradToolbox::Tempo::Instance();
    tempo.CancelAllFor(effect);  // what a previous use of this popup left running
    // Undoes the fade to transparent that the last use of this popup ended with. It follows the
    // cancel, so an old fade cannot pull the alpha down again.
    effect->SetColor(engine::Color::White());

    // Jitter along the side the popup drifts to.
    engine::Random& random = engine::Engine::Current().random;
    engine::Vec3 local = position;
    const TickButton* button = LinkedTick ? LinkedTick->AsButton() : nullptr;
    const bool sideways = button && (button->ButtonType == TickButton::Button::X ||
                                     button->ButtonType == TickButton::Button::B);
    if (sideways)
        local.y += random.Range(-0.3f, 0.3f);
    else
        local.x += random.Range(-0.5f, 0.5f);
    popup.GetTransform().SetLocalPosition(local);
    const float scale = 4.f * SizeRatio();
    popup.GetTransform().SetLocalScale({scale, scale, scale});

    if (auto* animator = popup.GetComponent<engine::Animator>()) {
        animator->SetInteger("Status", static_cast<int>(level));
        if (const PlayerStatusManager* status = PlayerStatusManager::Instance())
            animator->SetBool("Multicolor", status->Fury() == 1.f);
    }

    // Drift: a first step at once, then 1.7 units over 0.7 s, away from the target.
    constexpr float kDrift = 1.7f, kDriftTime = 0.7f;
    const MusicsheetCanvas* canvas = MusicsheetCanvas::Instance();
    // Jumps along one axis at once, then tweens on from the new place. For B with x at 0, the
    // popup appears at 1.5 and glides to 3.2. `value` refers into `p`, so the jump is in `p`
    // before it is written back.
    const auto drift = [&](const char* axis, float jump, float distance) {
        engine::Vec3 p = popup.GetTransform().LocalPosition();
        float& value = axis[0] == 'x' ? p.x : p.y;
        value += jump;
        popup.GetTransform().SetLocalPosition(p);
        tempo.Value(effect, std::string("transform.localPosition.") + axis, value + distance, kDriftTime);
    };
    // Triggers, and views without a tick, have no button and rise without a jump.
    if (!button)
        drift("y", 0, kDrift);
    else if (canvas && canvas->DDRMode)
        drift("y", -0.5f, -kDrift);
    else
        switch (button->ButtonType) {
            case TickButton::Button::X:
                drift("x", -1.5f, -kDrift);
                break;
            case TickButton::Button::Y:
                drift("y", 0.5f, kDrift);
                break;
            case TickButton::Button::A:
                drift("y", -0.5f, -kDrift);
                break;
            case TickButton::Button::B:
                drift("x", 1.5f, kDrift);
                break;
        }
    tempo.Value(effect, "color.a", 0.f, 0.5f, {}, 0.2f);
}

void TickBehaviour::Burst(engine::Vec3 position) {
    KestradToolbox::PooledObject& entry =
        KestradToolbox::PoolManager::Instance().GetObjectFromPool(MusicsheetManager::kBurstPool);
    engine::Object& burst = *entry.gameObject;
    HangUnderSheet(burst, position);
    const float scale = 4.f * SizeRatio();
    burst.GetTransform().SetLocalScale({scale, scale, scale});
    auto* animator = burst.GetComponent<engine::Animator>();
    // Taken entries must be given back on this path as well, or each burst would use up one more.
    if (!animator || !animator->Controller()) {
        entry.SetIsFree(true);  // nothing to play, so nothing would ever free it
        return;
    }
    // Gives the animation helper the pool entry this burst belongs to.
    if (auto* util = burst.GetComponent<AnimationUtil>()) util->poolObj = &entry;
    if (LinkedTick && LinkedTick->AsTrigger()) animator->SetInteger("BurstType", 4);
}
