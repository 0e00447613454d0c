/*
 * Builds SDL events by hand and passes them straight to Input::HandleEvent, bypassing SDL's queue,
 * so synthesised input enters by the same door as real input. The methods start from a blank event
 * and fill in the fields for its kind. Send events after the frame's BeginFrame, which clears the
 * edges of the frame before.
 */
#include "engine/input/synthetic_input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/input/input.h"

namespace engine {
namespace {

SDL_Event Blank(uint32_t type) {
    SDL_Event event;
    // Fields that a caller leaves alone, such as key modifiers or the window id, then read as 0
    // and not as leftover stack contents.
    SDL_zero(event);
    event.type = type;
    event.common.timestamp = SDL_GetTicks();
    return event;
}

}  // namespace

bool SyntheticInput::Key(std::string_view name, bool down) {
    const std::optional<engine::Key> key = KeyFromName(name);
    if (!key) {
        Log::Error("Unknown key name \"{}\"", name);
        return false;
    }
    Key(*key, down);
    return true;
}

void SyntheticInput::Key(engine::Key key, bool down) {
    SDL_Event event = Blank(down ? SDL_KEYDOWN : SDL_KEYUP);
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = static_cast<SDL_Keycode>(key);
    // Input keeps key states by keycode and by scancode, so the event carries both.
    event.key.keysym.scancode = static_cast<SDL_Scancode>(ScancodeFromKey(key));
    input_->HandleEvent(event);
}

void SyntheticInput::Text(std::string_view utf8) {
    SDL_Event event = Blank(SDL_TEXTINPUT);
    // SDL splits longer text over several events.
    while (!utf8.empty()) {
        // One byte is kept for the terminator. SDL's buffer holds 32 bytes, so 40 bytes of text go
        // out as 31 and then 9; empty text sends no event.
        const size_t n = std::min(utf8.size(), sizeof(event.text.text) - 1);
        std::memcpy(event.text.text, utf8.data(), n);
        event.text.text[n] = '\0';
        input_->HandleEvent(event);
        utf8.remove_prefix(n);
    }
}

void SyntheticInput::MouseMove(Vec2 position) {
    SDL_Event event = Blank(SDL_MOUSEMOTION);
    event.motion.x = static_cast<Sint32>(position.x);
    event.motion.y = static_cast<Sint32>(position.y);
    input_->HandleEvent(event);
}

void SyntheticInput::MouseButton(engine::MouseButton button, bool down, Vec2 position) {
    SDL_Event event = Blank(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP);
    // The enum's values are SDL's own button numbers, so a cast is enough.
    event.button.button = static_cast<Uint8>(button);
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = static_cast<Sint32>(position.x);
    event.button.y = static_cast<Sint32>(position.y);
    input_->HandleEvent(event);
}

void SyntheticInput::Finger(uint32_t type, int64_t id, Vec2 position) {
    SDL_Event event = Blank(type);
    const IVec2 screen = input_->ScreenSize();
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = id;
    // SDL gives finger positions as fractions of the window: x 270 on a screen 540 pixels wide
    // becomes 0.5. Neither screen dimension may be 0 here.
    event.tfinger.x = position.x / static_cast<float>(screen.x);
    event.tfinger.y = position.y / static_cast<float>(screen.y);
    event.tfinger.pressure = type == SDL_FINGERUP ? 0.f : 1.f;
    input_->HandleEvent(event);
}

void SyntheticInput::FingerDown(int64_t id, Vec2 position) {
    Finger(SDL_FINGERDOWN, id, position);
}
void SyntheticInput::FingerMove(int64_t id, Vec2 position) {
    Finger(SDL_FINGERMOTION, id, position);
}
void SyntheticInput::FingerUp(int64_t id, Vec2 position) {
    Finger(SDL_FINGERUP, id, position);
}

void SyntheticInput::Button(const ControllerDevice& device, ControllerButton button, bool down) {
    SDL_Event event = Blank(down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP);
    event.cbutton.which = device.Id();
    event.cbutton.button = static_cast<Uint8>(button);
    event.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    input_->HandleEvent(event);
}

void SyntheticInput::Axis(const ControllerDevice& device, ControllerAxis axis, float value) {
    SDL_Event event = Blank(SDL_CONTROLLERAXISMOTION);
    event.caxis.which = device.Id();
    event.caxis.axis = static_cast<Uint8>(axis);
    // Clamping comes first so that the scaled value fits 16 bits: 2 becomes 1 and then 32767, -1
    // becomes -32767, and 0.5 gives 16383.5, rounded to 16384.
    event.caxis.value = static_cast<Sint16>(std::lround(std::clamp(value, -1.f, 1.f) * 32767.f));
    input_->HandleEvent(event);
}

}  // namespace engine
