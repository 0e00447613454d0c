#pragma once
// A tick view: the scene object that shows one tick of the sheet while it is on the playfield, and judges
// it. The sheet runtime takes views from its pools, links each to its tick and asks the view of a key to
// judge itself when that key is pressed.
//
// A press is judged against the beat the player heard, CorrectedCurrentBeat, with three windows given in
// seconds and turned into beats at the clock's tempo; both bounds of a window are excluded. A tick left
// unjudged is missed 0.2 beat (not seconds) after its beat. Each judged head is counted in the run's Stats
// and then announced once through MusicsheetManager::TickValidated; hold tails are counted but never
// announced:
//
//   tick   player does                                 counts                  event
//   plain  presses inside a window                     that judgement          that judgement
//   plain  presses outside every window, or never      Miss at 0.2 beat late   Miss
//   held   head judged, held until past its end        head + Perfect          head only
//   held   head judged, released before its end        head + Bad              head only
//   held   head missed                                 Miss + Bad              Miss
//
// A view cycles: pooled (inactive), spawned and linked (ResetValues, LinkedTick, InitValues), approaching,
// judged (a plain tick goes back to its pool at once), held or failed until its end (a held tick), pooled.

#include <memory>
#include <optional>

#include "data/stats/tick_validation.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "toolkit/base/members.h"

namespace QUORLibrary {
class Tick;
}

class TickBehaviour : public engine::Component {
public:
    // (early, late), seconds.
    static inline const engine::Vec2 PerfectTimingWindow{0.06f, 0.06f};
    static inline const engine::Vec2 CoolTimingWindow{0.15f, 0.15f};
    static inline const engine::Vec2 BadTmingWindow{0.2f, 0.2f};
    static constexpr float kMissDelay = 0.2f;  // beats after its beat an unjudged tick is missed

    static void DeclareMembers(KestradToolbox::Members<TickBehaviour>& m);

    // The judgement of a press at `beat` of a tick on `tickBeat` at `bpm` (> 0); nullopt outside every
    // window.
    static std::optional<TickValidation> Judge(float beat, float tickBeat, float bpm);

    std::shared_ptr<const QUORLibrary::Tick> LinkedTick;
    float MissRatio = 0;         // lateness in units of kMissDelay while unjudged; 0 when not late
    bool Validated = false;      // the head has been judged
    bool Missed = false;         // that judgement was Miss
    bool HoldingFailed = false;  // a held tick was released too early, or its head was missed
    bool IsInitialized = false;  // has run a frame step; never cleared

    // The song clock's beat less the stored input offset (seconds) times 60 / bpm: the beat presses and
    // misses are judged at. Positions, fades and blinks use the clock's own beat.
    float CorrectedCurrentBeat() const;
    // 0..1: the main input's holding ratio for this tick's key; 0 without a tick or an input.
    float HoldingRatio() const;
    // Where the tick is hit, in the sheet runtime's frame; (0, 0, 0) without a tick.
    engine::Vec3 FinalPosition() const;
    bool IsButton() const;
    // The pool this view belongs to: "tickbutton" or "ticktrigger".
    const char* PoolId() const;

    // Judges at CorrectedCurrentBeat (a player index in local multiplayer only).
    void Validate(std::optional<int> playerIndex = std::nullopt);
    // Judges at that beat: nothing while the level is paused or outside every window.
    void ValidateAt(float beat, std::optional<int> playerIndex = std::nullopt);
    // Applies a judgement: Stats, the event, the popup, the burst, the pool return of a plain tick.
    void Validate(TickValidation judgement);

    // Only once the view has run a frame step: opacity 1 and every judgement field cleared.
    virtual void ResetValues();
    virtual void InitValues() {}
    virtual void SetOpacity(float /*opacity*/) {}

    // A judgement popup or a burst at a position of the sheet runtime's frame.
    void ValidationEffect(engine::Vec3 position, TickValidation level);
    void Burst(engine::Vec3 position);

protected:
    void Update() override { FrameStep(); }
    // The shared frame step; false once the view has gone back to its pool during it.
    bool FrameStep();
    // Back to the pool of its kind.
    void ReturnToPool();
};
