/*
 * Translates between key names, keycodes and scancodes through SDL, turning SDL's unknown codes
 * into an empty optional or Unknown.
 */
#include "engine/input/keys.h"

#include <SDL.h>

namespace engine {

std::optional<Key> KeyFromName(std::string_view name) {
    if (name.empty()) return std::nullopt;
    // SDL needs a null-terminated string, which a string_view does not promise, hence the copy.
    const SDL_Keycode code = SDL_GetKeyFromName(std::string(name).c_str());
    if (code == SDLK_UNKNOWN) return std::nullopt;
    return Key{code};
}

std::optional<Scancode> ScancodeFromName(std::string_view name) {
    if (name.empty()) return std::nullopt;
    const SDL_Scancode code = SDL_GetScancodeFromName(std::string(name).c_str());
    if (code == SDL_SCANCODE_UNKNOWN) return std::nullopt;
    return Scancode{code};
}

std::string KeyName(Key key) {
    if (key == Key::Unknown) return {};
    return SDL_GetKeyName(static_cast<SDL_Keycode>(key));
}

Key KeyFromScancode(Scancode scancode) {
    const auto code = static_cast<SDL_Scancode>(scancode);
    if (code <= SDL_SCANCODE_UNKNOWN || code >= SDL_NUM_SCANCODES) return Key::Unknown;
    // The live key map is empty until the video subsystem starts; names go through SDL's default map.
    if (const SDL_Keycode live = SDL_GetKeyFromScancode(code); live != SDLK_UNKNOWN) return Key{live};
    // For the A key without a live map, the scancode's name "A" leads to the keycode named "A". A
    // scancode without a name gives an empty string, which KeyFromName rejects, so the result is
    // Unknown.
    return KeyFromName(SDL_GetScancodeName(code)).value_or(Key::Unknown);
}

Scancode ScancodeFromKey(Key key) {
    if (key == Key::Unknown) return Scancode::Unknown;
    const auto code = static_cast<SDL_Keycode>(key);
    if (const SDL_Scancode live = SDL_GetScancodeFromKey(code); live != SDL_SCANCODE_UNKNOWN)
        return Scancode{live};
    return ScancodeFromName(SDL_GetKeyName(code)).value_or(Scancode::Unknown);
}

}  // namespace engine
