/*
 * Turns touches into press flags, pad faces, pad lights and game-over choices. Update() first
 * collects the touches in a PressMap, using the flags left from the previous frame to tell a held
 * pad from one merely slid onto, and only then clears those flags. While the player lives and the
 * level is not paused, the map is written back as the new flags; once the player is dead it goes
 * to GameOver() instead. The flags are thus both the output for the in-level readers and the
 * memory between frames.
 */
#include "gameplay/input/mobile_game_pad_area.h"

#include <algorithm>
#include <cmath>

#include "data/sheet/music_sheet.h"
#include "engine/audio/audio_source.h"  // the song clock header needs it whole
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "gameplay/clock/rhythm_manager.h"
#include "gameplay/input/actions.h"
#include "gameplay/input/game_scene_actions.h"
#include "gameplay/input/input_game_state.h"
#include "gameplay/input/mobile_game_pad_button.h"
#include "gameplay/input/pad_level_state.h"
#include "gameplay/input/ticks_input_manager.h"
#include "toolkit/base/components_helper.h"
#include "toolkit/script/transition_state.h"

namespace {

// The flags of a pad: the colour button's, and for the side pads the trigger's as well.
struct PadFlags {
    bool* pressed;
    bool* justPressed;
    // Null for Up and Down, which have no trigger. Both trigger pointers are set or null together,
    // so testing one is enough.
    bool* triggerPressed = nullptr;
    bool* triggerJustPressed = nullptr;
};

// The pointers lead into the given action set and must not outlive it. Right leaves the switch for
// the final return, so a value outside the enum would also get the red flags.
PadFlags FlagsOf(GameSceneActions& s, Direction4 direction) {
    switch (direction) {
        case Direction4::Up:
            return {&s.ExternalYellowButtonIsPressed, &s.ExternalYellowButtonWasPressed};
        case Direction4::Down:
            return {&s.ExternalGreenButtonIsPressed, &s.ExternalGreenButtonWasPressed};
        case Direction4::Left:
            return {&s.ExternalBlueButtonIsPressed, &s.ExternalBlueButtonWasPressed,
                    &s.ExternalLeftTriggerIsPressed, &s.ExternalLeftTriggerWasPressed};
        case Direction4::Right:
            break;
    }
    return {&s.ExternalRedButtonIsPressed, &s.ExternalRedButtonWasPressed, &s.ExternalRightTriggerIsPressed,
            &s.ExternalRightTriggerWasPressed};
}

// The pad that plays a tick.
Direction4 PadOf(const QUORLibrary::Tick& tick) {
    using QUORLibrary::TickButton;
    if (const TickButton* button = tick.AsButton()) {
        switch (button->ButtonType) {
            case TickButton::Button::X:
                return Direction4::Left;
            case TickButton::Button::Y:
                return Direction4::Up;
            case TickButton::Button::A:
                return Direction4::Down;
            case TickButton::Button::B:
                break;
        }
        return Direction4::Right;
    }
    // A tick that is neither a button nor a left trigger ends up on the right pad.
    const QUORLibrary::TickTrigger* trigger = tick.AsTrigger();
    return trigger && trigger->TypeTrigger == QUORLibrary::TickTrigger::Trigger::Left ? Direction4::Left
                                                                                      : Direction4::Right;
}

}  // namespace

void MobileGamePadArea::DeclareMembers(KestradToolbox::Members<MobileGamePadArea>& m) {
    m.Field("buttonUp", &MobileGamePadArea::buttonUp)
        .Child("ButtonUp")
        .Field("buttonDown", &MobileGamePadArea::buttonDown)
        .Child("ButtonDown")
        .Field("buttonLeft", &MobileGamePadArea::buttonLeft)
        .Child("ButtonLeft")
        .Field("buttonRight", &MobileGamePadArea::buttonRight)
        .Child("ButtonRight");
}

void MobileGamePadArea::Awake() {
    Wire(*this);
    // Only the rectangle is used: a graphic on the area itself stays invisible.
    if (auto* graphic = GetComponent<engine::Graphic>()) graphic->color = engine::Color::Clear();
}

// Null when the pad is not there, so callers test the result.
MobileGamePadButton* MobileGamePadArea::Button(Direction4 direction) const {
    switch (direction) {
        case Direction4::Up:
            return buttonUp.Get();
        case Direction4::Down:
            return buttonDown.Get();
        case Direction4::Left:
            return buttonLeft.Get();
        case Direction4::Right:
            break;
    }
    return buttonRight.Get();
}

// Here y grows upwards. In a rectangle from -100 to 100 on both axes, (30, 50) is Up, (-60, 20) is
// Left, and (40, 40) gives none because the comparisons are strict.
std::optional<Direction4> MobileGamePadArea::DirectionAt(engine::Vec2 p, engine::Rect rect) {
    if (p.x < rect.x || p.x > rect.XMax() || p.y < rect.y || p.y > rect.YMax()) return std::nullopt;
    // The sectors as angles from straight up: Up below 45 degrees either side, Right from 45 to 135...
    // Compared on the coordinates so that a point on a diagonal is exactly on it.
    const float ax = std::abs(p.x), ay = std::abs(p.y);
    // The centre would fail all four strict comparisons below, so it needs its own answer.
    if (p.x == 0 && p.y == 0) return Direction4::Up;
    if (p.y > ax) return Direction4::Up;
    if (-p.y > ax) return Direction4::Down;
    if (p.x > ay) return Direction4::Right;
    if (-p.x > ay) return Direction4::Left;
    return std::nullopt;
}

std::optional<Direction4> MobileGamePadArea::GetDirectionPressed(engine::Vec2 screenPoint) {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return std::nullopt;
    const std::optional<engine::Vec2> local = rect->ScreenToLocal(screenPoint);
    if (!local) return std::nullopt;
    return DirectionAt(*local, rect->LocalRect());
}

// A new entry starts as not pressed, and the flags are merged with "or", so the order of touches
// does not matter: held {true, false} and new {true, true} give {true, true} either way.
void MobileGamePadArea::AddPress(PressMap& map, Direction4 direction, PressState press) {
    PressState& entry = map[direction];
    entry.Pressed = entry.Pressed || press.Pressed;
    entry.JustPressed = entry.JustPressed || press.JustPressed;
}

void MobileGamePadArea::RegisterPressedState(PressMap& map, engine::Vec2 screenPoint, bool justPressed) {
    const std::optional<Direction4> direction = GetDirectionPressed(screenPoint);
    if (!direction) return;
    if (justPressed) return AddPress(map, *direction, {true, true});
    // Reads the flag written in the previous frame, so this must run before the flags are cleared.
    // A finger sliding from Left to Up finds Up's flag false and adds nothing; Left then loses its
    // press, and sliding back does not restore it.
    if (*FlagsOf(Actions::GameScene(), *direction).pressed) AddPress(map, *direction, {true, false});
}

void MobileGamePadArea::Update() {
    // Counted down before the transition check, so the wait also runs out during a transition.
    HapticCooldown -= engine::Engine::Current().time.deltaTime;
    if (KestradToolbox::TransitionState::InTransition()) return;

    PressMap map;
    if (engine::Input::Exists())
        for (const engine::Touch& touch : engine::Input::Current().Touches())
            RegisterPressedState(map, touch.position, touch.phase == engine::TouchPhase::Began);

    // The map is complete, so the old flags can go. When paused or dead nothing sets them again,
    // so a finger held through a pause must touch down anew to press.
    Actions::GameScene().ClearExternalFlags();
    // UpdateLights() only ever raises a light, so each frame has to start from zero.
    for (Direction4 d : kDirections4)
        if (MobileGamePadButton* pad = Button(d)) pad->LightIntensity = 0;

    const PadLevelState* level = PadLevelState::Current();
    // Without a level the pads work as if the player were alive and the game unpaused.
    if (!level || level->PlayerHealth() > 0) {
        if (!level || !level->LevelPaused()) {
            for (Direction4 d : kDirections4) UpdateButton(map, d);
            UpdateFaces();
        }
        // Outside the pause check: the lights were just zeroed and would go dark during a pause.
        UpdateLights();
    } else {
        GameOver(map);
    }
}

void MobileGamePadArea::UpdateButton(const PressMap& map, Direction4 direction) {
    const PadFlags flags = FlagsOf(Actions::GameScene(), direction);
    const auto found = map.find(direction);
    // An untouched pad gets a default state, which writes false to its flags.
    const PressState press = found != map.end() ? found->second : PressState{};
    if (press.JustPressed) HapticFeedback();
    *flags.pressed = press.Pressed;
    *flags.justPressed = press.JustPressed;
    if (flags.triggerPressed) {
        *flags.triggerPressed = press.Pressed;
        *flags.triggerJustPressed = press.JustPressed;
    }
}

// The faces follow the main input of TicksInputManager, not the touch map; without a manager a
// default TicksInput stands in.
void MobileGamePadArea::UpdateFaces() {
    const TicksInputManager* manager = TicksInputManager::Instance();
    const TicksInput main = manager ? manager->Main() : TicksInput{};
    for (Direction4 d : kDirections4) {
        MobileGamePadButton* pad = Button(d);
        if (!pad) continue;
        if (main.Pressed(d))
            pad->ClickAnimation();
        else
            pad->ClickAnimationEnd();
    }
}

void MobileGamePadArea::UpdateLights() {
    const PadLevelState* level = PadLevelState::Current();
    const RhythmManager* clock = RhythmManager::Instance();
    if (!level || !clock) return;
    const float beat = clock->CurrentBeat();
    // At beat 12, a tick at 12.25 gives 0.75, one at 13.5 is skipped, and one at 11.9 would give
    // 1.1 and so gives 0. The return leaves only this tick, not the loop. With several ticks on
    // one pad the brightest wins.
    level->ForEachTickOnScreen([&](const QUORLibrary::Tick& tick) {
        const float ahead = tick.Beat - beat;  // beats
        if (ahead > 1) return;
        float light = 1 - ahead;
        if (light < 0 || light > 1) light = 0;  // a tick past its beat gives no light
        if (MobileGamePadButton* pad = Button(PadOf(tick)))
            pad->LightIntensity = std::max(pad->LightIntensity, light);
    });
}

// Needs a current level: Update() calls this only when there is one and its player has no health
// left. It runs every frame until the scene changes or health returns.
void MobileGamePadArea::GameOver(const PressMap& map) {
    PadLevelState* level = PadLevelState::Current();
    SetActive(buttonDown, false);
    if (!level->GameOverAcceptsChoices()) {
        for (const auto* pad : {&buttonLeft, &buttonRight, &buttonUp}) SetActive(*pad, false);
        return;
    }
    SetActive(buttonLeft, true);
    SetActive(buttonRight, true);
    SetActive(buttonUp, false);
    if (MobileGamePadButton* retry = buttonLeft.Get()) retry->ShowRetryIcon();
    if (MobileGamePadButton* quit = buttonRight.Get()) quit->ShowQuitIcon();
    // Only a touch that begins on a pad chooses: a finger still down from the level does not.
    auto touchedDown = [&](Direction4 d) {
        const auto found = map.find(d);
        return found != map.end() && found->second.JustPressed;
    };
    // Left is tested first, so if both pads are touched down in one frame, retry wins. These
    // pulses bypass the cooldown.
    if (touchedDown(Direction4::Left)) {
        InputGameState::HapticFeedback(true);
        level->RestartLevel();
    } else if (touchedDown(Direction4::Right)) {
        InputGameState::HapticFeedback(true);
        level->QuitToMenu();
    }
}

void MobileGamePadArea::HapticFeedback() {
    // Zero still blocks; the countdown must pass below it. With frames of 0.02 s the value goes
    // 0.03, 0.01, -0.01, so the third frame after a pulse may play another. Two pads touched in
    // the same frame share one pulse.
    if (HapticCooldown >= 0) return;
    HapticCooldown = kHapticInterval;
    InputGameState::HapticFeedback(false);
}

void MobileGamePadArea::SetActive(const engine::Ref<MobileGamePadButton>& pad, bool active) {
    if (MobileGamePadButton* p = pad.Get()) p->GetObject().SetActive(active);
}
