/*
 * Plans the key or finger events that play a level by themselves. NextFrame() estimates the beat
 * the coming frame will read, releases the inputs that are due, then presses those of the ticks
 * reached and marks these done. Reset() rebuilds the plan when another sheet manager appears,
 * while pads_ carries what is down from one call to the next. NextFrame() has to be called once
 * per frame, as a tap is released by the call after the one that pressed it.
 */
#include "gameplay/level/level_bot.h"

#include <algorithm>

#include "data/sheet/music_sheet.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/event_system.h"
#include "gameplay/clock/rhythm_manager.h"
#include "gameplay/input/mobile_game_pad_area.h"
#include "gameplay/input/mobile_game_pad_button.h"
#include "gameplay/sheet/musicsheet_manager.h"

namespace {

using QUORLibrary::TickButton;
using QUORLibrary::TickTrigger;

// A button tick goes by its face button; for the rest, the right trigger gives Right and anything
// else Left.
LevelBot::Pad PadOf(const QUORLibrary::Tick& tick) {
    if (const TickButton* button = tick.AsButton()) {
        switch (button->ButtonType) {
            case TickButton::Button::X:
                return LevelBot::Pad::Left;
            case TickButton::Button::Y:
                return LevelBot::Pad::Up;
            case TickButton::Button::A:
                return LevelBot::Pad::Down;
            case TickButton::Button::B:
                return LevelBot::Pad::Right;
        }
    }
    const TickTrigger* trigger = tick.AsTrigger();
    return trigger && trigger->TypeTrigger == TickTrigger::Trigger::Right ? LevelBot::Pad::Right
                                                                          : LevelBot::Pad::Left;
}

Direction4 DirectionOf(LevelBot::Pad pad) {
    switch (pad) {
        case LevelBot::Pad::Left:
            return Direction4::Left;
        case LevelBot::Pad::Up:
            return Direction4::Up;
        case LevelBot::Pad::Down:
            return Direction4::Down;
        case LevelBot::Pad::Right:
            break;
    }
    return Direction4::Right;
}

}  // namespace

const char* LevelBot::KeyName(Pad pad) {
    // The order must follow the values of Pad, which index this table.
    static constexpr const char* kKeys[] = {"Left", "Up", "Down", "Right"};
    return kKeys[static_cast<int>(pad)];
}

std::optional<engine::Vec2> LevelBot::PadPoint(Pad pad) const {
    auto* area = engine::Engine::Current().FindObjectOfType<MobileGamePadArea>();
    MobileGamePadButton* button = area ? area->Button(DirectionOf(pad)) : nullptr;
    if (!button) return std::nullopt;
    const std::optional<engine::Rect> rect = engine::ScreenRectOf(button->GetObject());
    if (!rect) return std::nullopt;
    return rect->Center();
}

LevelBot::Event LevelBot::Press(Pad pad, bool down) const {
    Event event;
    event.down = down;
    event.pad = pad;
    event.key = KeyName(pad);
    // Each pad has its own finger id, so a release lifts the finger that pressed it: Down is 101 +
    // 2 = 103.
    event.finger = kFirstFinger + static_cast<int>(pad);
    // A release still has to go out when the pad has left the screen, so a missing point becomes
    // (-1, -1).
    if (device_ == Device::Touch) event.point = PadPoint(pad).value_or(engine::Vec2(-1, -1));
    return event;
}

std::vector<LevelBot::Event> LevelBot::ReleaseAll() {
    std::vector<Event> events;
    for (size_t i = 0; i < pads_.size(); ++i)
        if (pads_[i].down) events.push_back(Press(static_cast<Pad>(i), false));
    // Cleared only after the events are built from it; a second call in a row returns nothing.
    pads_ = {};
    return events;
}

void LevelBot::Reset(MusicsheetManager& sheet, float nowBeat) {
    sheet_ = sheet;
    ticks_.clear();
    next_ = 0;
    const QUORLibrary::MSVersion* version = sheet.CurrentSheetVersion();
    const RhythmManager* clock = RhythmManager::Instance();
    if (!version || !clock) return;
    // At 120 bpm an offset of 0.05 seconds is 0.05 * 120 / 60 = 0.1 beats.
    const float offsetBeats = offset_ * clock->bpm / 60.f;
    for (const auto& tick : version->Ticks) {
        Planned planned{tick->Beat, tick->Beat + std::max(tick->Duration, 0.f), PadOf(*tick)};
        planned.done = planned.beat + offsetBeats <= nowBeat;  // its moment has passed
        ticks_.push_back(planned);
    }
    // NextFrame() stops at the first tick beyond the frame, which is right only for a list sorted
    // by beat.
    std::ranges::stable_sort(ticks_, {}, &Planned::beat);
}

std::vector<LevelBot::Event> LevelBot::NextFrame(float frameSeconds) {
    std::vector<Event> events;
    MusicsheetManager* sheet = MusicsheetManager::Instance();
    const RhythmManager* clock = RhythmManager::Instance();
    if (!sheet || !clock) {
        // On leaving a level the inputs are lifted once and the plan dropped, so later calls
        // return nothing.
        if (sheet_.Get() || !ticks_.empty()) {
            events = ReleaseAll();
            sheet_ = {};
            ticks_.clear();
        }
        return events;
    }
    const float now = clock->CurrentBeat();
    if (sheet_.Get() != sheet) {
        events = ReleaseAll();
        Reset(*sheet, now);
    }
    // At 120 bpm and pitch 1 this is 2 beats a second, so a frame of 0.016 seconds moves the song
    // by 0.032 beats.
    const float beatsPerSecond = clock->bpm / 60.f * clock->Pitch();
    const bool playing = clock->IsPlaying();
    // The beat the coming frame will read: the clock runs on frame time between its audio readings.
    const float next = playing ? now + frameSeconds * beatsPerSecond : now;
    const float offsetBeats = offset_ * clock->bpm / 60.f;

    std::array<bool, 4> changed{};  // an input that already went down or up for this frame
    for (size_t i = 0; i < pads_.size(); ++i) {
        PadState& pad = pads_[i];
        // Releases come before the test for playing, so a tap doesn't stay down when the song is
        // paused right after it.
        if (pad.down && (pad.releaseNext || pad.holdUntil <= next)) {
            events.push_back(Press(static_cast<Pad>(i), false));
            pad = {};
            changed[i] = true;
        }
    }
    if (!playing) return events;

    while (next_ < ticks_.size() && ticks_[next_].done) ++next_;
    std::array<bool, 4> pressed{};
    // Ticks put off by an earlier call are still not done, so they are met again here; done ones
    // among them are skipped.
    for (size_t t = next_; t < ticks_.size() && ticks_[t].beat + offsetBeats <= next; ++t) {
        Planned& tick = ticks_[t];
        if (tick.done) continue;
        const auto i = static_cast<size_t>(tick.pad);
        PadState& pad = pads_[i];
        const bool hold = tick.end > tick.beat;
        if (pressed[i]) {
            // The same input pressed this frame already plays it (a button tick and a trigger tick).
            if (hold) {
                // A hold joining a tap turns it into a hold, and of two holds the later end wins:
                // ends 4 and 6 keep the input down until 6.
                pad.releaseNext = false;
                pad.holdUntil = std::max(pad.holdUntil, tick.end);
            }
            tick.done = true;
            continue;
        }
        if (pad.down || changed[i]) {
            // Still down from the tick before: up now, pressed in the next frame.
            if (pad.down) {
                events.push_back(Press(tick.pad, false));
                pad = {};
                changed[i] = true;
            }
            // The tick is not marked done, so the next call presses it.
            continue;
        }
        if (device_ == Device::Touch && !PadPoint(tick.pad)) {
            engine::Log::Warning("Scripted player: no touch pad to press {} on", KeyName(tick.pad));
            // Marked done without a press, which gives one warning for the tick instead of one in
            // each frame.
            tick.done = true;
            continue;
        }
        events.push_back(Press(tick.pad, true));
        pad.down = true;
        pad.releaseNext = !hold;
        // The offset delays the press only: a hold from beat 8 to 10 is let go at beat 10 itself.
        pad.holdUntil = hold ? tick.end : tick.beat;
        pressed[i] = true;
        tick.done = true;
    }
    return events;
}
