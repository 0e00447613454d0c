/*
 * Turns the distance in beats between a tick and the song clock into a progress, and that progress
 * into positions. Update refreshes the playfield size and the rotation angle once a frame; the
 * position methods compute from that size, BeatMargin and the clock on each call and store nothing
 * per tick. Button ticks get an offset from their target and trigger ticks an absolute position,
 * but in both the path still to go is the playfield width times one minus the progress.
 */
#include "gameplay/sheet/musicsheet_canvas.h"

#include <cmath>

#include "data/sheet/music_sheet.h"
#include "engine/audio/audio_source.h"  // the clock's header reads its source inline
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "gameplay/clock/rhythm_manager.h"

using QUORLibrary::Tick;
using QUORLibrary::TickButton;
using QUORLibrary::TickTrigger;

namespace {
const bool kMembers = KestradToolbox::RegisterMembers<MusicsheetCanvas>();
}  // namespace

void MusicsheetCanvas::DeclareMembers(KestradToolbox::Members<MusicsheetCanvas>& m) {
    m.Field("useCustomViewport", &MusicsheetCanvas::useCustomViewport)
        .Field("viewportSize", &MusicsheetCanvas::viewportSize)
        .Field("BeatMargin", &MusicsheetCanvas::BeatMargin)
        .Field("TicksSizeRatio", &MusicsheetCanvas::TicksSizeRatio)
        .Field("RotateTicksDirections", &MusicsheetCanvas::RotateTicksDirections)
        .Field("RotateTicksSpeed", &MusicsheetCanvas::RotateTicksSpeed)
        .Field("RotateTicksDirectionsValue", &MusicsheetCanvas::RotateTicksDirectionsValue)
        .Field("DDRMode", &MusicsheetCanvas::DDRMode)
        .Field("HideTicksEveryBeats", &MusicsheetCanvas::HideTicksEveryBeats)
        .Field("ShowTicksEveryBeats", &MusicsheetCanvas::ShowTicksEveryBeats)
        .Field("HideTicksAtBeat", &MusicsheetCanvas::HideTicksAtBeat)
        .Property("CurrentSize", &MusicsheetCanvas::CurrentSize)
        .Property("AppearDistance", &MusicsheetCanvas::AppearDistance)
        .Property("Scale", &MusicsheetCanvas::Scale);
}

MusicsheetCanvas* MusicsheetCanvas::Instance() {
    static engine::Ref<MusicsheetCanvas> instance;
    if (MusicsheetCanvas* cached = instance.Get(); cached && !cached->GetObject().IsDestroying())
        return cached;
    if (!engine::Engine::Exists()) return nullptr;
    // A search that finds nothing leaves the reference empty, so the next call searches again.
    instance = engine::Engine::Current().FindObjectOfType<MusicsheetCanvas>();
    return instance.Get();
}

void MusicsheetCanvas::Start() {
    size_ = kDefaultSize;
}

void MusicsheetCanvas::Update() {
    if (RotateTicksDirections) {
        // Only the step wraps; the angle itself keeps decreasing.
        const float step = engine::Engine::Current().time.deltaTime * 360.f * RotateTicksSpeed;
        // At 0.5 turns per second, a frame of 0.02 s takes 3.6 degrees off the angle.
        RotateTicksDirectionsValue -= std::fmod(step, 360.f);
    } else {
        // Switching the rotation on again therefore starts from 0, not from the last angle.
        RotateTicksDirectionsValue = 0;
    }
    size_ = useCustomViewport ? viewportSize : kDefaultSize;
}

float MusicsheetCanvas::Round2(float value) {
    // The float is widened first, so the scaling runs in double. 0.125 becomes 12.5 hundredths and
    // gives 0.12 under the default rounding mode.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

engine::Vec2 MusicsheetCanvas::Scale() const {
    // The default size gives 4 on both axes; a viewport 9.6 wide gives 2 in x.
    return {size_.x / kDefaultSize.x * 4.f, size_.y / kDefaultSize.y * 4.f};
}

float MusicsheetCanvas::CurrentBeat() const {
    const RhythmManager* clock = RhythmManager::Instance();
    return clock ? clock->CurrentBeat() : 0.f;
}

float MusicsheetCanvas::GetTickProgress(const Tick& tick, float currentBeat) const {
    // With a margin of 4, a tick on beat 10 is at 0.5 when the song is on beat 8. The result is
    // not clamped to 0..1.
    return 1.f - (tick.Beat - currentBeat) / BeatMargin;
}

float MusicsheetCanvas::GetTickProgressInScreen(const Tick& tick) const {
    return GetTickProgress(tick, CurrentBeat());
}

float MusicsheetCanvas::GetDistanceToTarget(const Tick& tick) const {
    // This is the length already covered: 4.8 at progress 0.25 on the default width, and the full
    // 19.2 on the beat.
    return size_.x * GetTickProgressInScreen(tick);
}

engine::Vec2 MusicsheetCanvas::GetButtonTargetPosition() const {
    return {Round2(0.5f * size_.x), Round2(0.5f * size_.y)};
}

engine::Vec2 MusicsheetCanvas::GetButtonTargetDDRPosition(int button) const {
    float k = 0;
    // From left to right the columns are X, A, Y, B. MusicsheetManager::UpdateButtonTargets places
    // the visible targets with the same fractions, so both must change together.
    switch (static_cast<TickButton::Button>(button)) {
        case TickButton::Button::X:
            k = 0.10f;
            break;
        case TickButton::Button::Y:
            k = 0.22f;
            break;
        case TickButton::Button::A:
            k = 0.16f;
            break;
        case TickButton::Button::B:
            k = 0.28f;
            break;
    }
    return {k * size_.x, TriggersPositionY * size_.y};
}

engine::Vec2 MusicsheetCanvas::GetTriggerTargetPosition(int trigger) const {
    // The right target mirrors the left one: on the default width 8.448 rounds to 8.45, and 19.2 -
    // 8.448 = 10.752 to 10.75.
    const float left = TriggersPositionX * size_.x;
    float x = 0;
    if (trigger == static_cast<int>(TickTrigger::Trigger::Left))
        x = Round2(left);
    else if (trigger == static_cast<int>(TickTrigger::Trigger::Right))
        x = Round2(size_.x - left);
    return {x, Round2(TriggersPositionY * size_.y)};
}

engine::Vec2 MusicsheetCanvas::GetButtonTickPosition(const TickButton& tick) const {
    // The path still to go: 19.2 - 14.4 = 4.8 at progress 0.75. After the beat it turns negative,
    // so the tick leaves on the far side of the target.
    const float d = size_.x - size_.x * GetTickProgressInScreen(tick);
    engine::Vec2 offset{0, 0};
    switch (tick.AppearenceSide) {
        case TickButton::ScreenSide::Up:
            offset = {0, d};
            break;
        case TickButton::ScreenSide::Down:
            offset = {0, -d};
            break;
        case TickButton::ScreenSide::Left:
            offset = {-d, 0};
            break;
        case TickButton::ScreenSide::Right:
            offset = {d, 0};
            break;
    }
    return {Round2(offset.x), Round2(offset.y)};
}

engine::Vec2 MusicsheetCanvas::GetButtonTickDDRPosition(const TickButton& tick) const {
    // The width scales this vertical path too, so a tick moves at the same speed in both layouts.
    return {0, Round2(-(size_.x - size_.x * GetTickProgressInScreen(tick)))};
}

engine::Vec2 MusicsheetCanvas::GetTriggerTickPosition(const TickTrigger& tick) const {
    const engine::Vec2 target = GetTriggerTargetPosition(static_cast<int>(tick.TypeTrigger));
    // At the default size and progress 0.5 this is 8.64 - 9.6 = -0.96, just below the playfield;
    // on the beat it is 8.64.
    const float y = TriggersPositionY * size_.y - (size_.x - size_.x * GetTickProgressInScreen(tick));
    return {target.x, Round2(y)};
}

engine::Vec2 MusicsheetCanvas::ConvertPositionWorldToLocal(engine::Vec2 world) const {
    const engine::Vec3 origin = GetTransform().Position();
    return {(world.x - origin.x) / size_.x, (world.y - origin.y) / size_.y};
}

engine::Vec2 MusicsheetCanvas::MousePosition() const {
    const engine::Camera* view = camera.Get();
    if (!view || !engine::Input::Exists()) return {0, 0};
    const engine::Vec2 pointer = engine::Input::Current().MousePosition();  // origin top left
    const float height = static_cast<float>(engine::Input::Current().ScreenSize().y);
    // The pointer's y runs downwards and is flipped for the camera: 200 on a screen 1080 high
    // becomes 880.
    const engine::Vec3 world = view->ScreenToWorldPoint({pointer.x, height - pointer.y, 0});
    return ConvertPositionWorldToLocal({world.x, world.y});
}
