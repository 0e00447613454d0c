#pragma once
// Keyboard keys and mouse buttons. Keys are named as SDL names them: "Space", "Return", "A", "Left",
// "F6", "Keypad Enter"...
//
// A Key is what the key types in the current layout (an SDL keycode); a Scancode is where the key sits on
// the board (an SDL scancode). Names are the layout's: on a French board the key that types "A" reads as "A".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class Key : int32_t { Unknown = 0 };
enum class Scancode : int32_t { Unknown = 0 };

enum class MouseButton { Primary = 1, Middle = 2, Secondary = 3, Back = 4, Forward = 5 };

// Nothing when SDL knows no key of that name.
std::optional<Key> KeyFromName(std::string_view name);
std::optional<Scancode> ScancodeFromName(std::string_view name);
// Empty for Key::Unknown.
std::string KeyName(Key key);

// The key a scancode types and back. These work before SDL's video subsystem is up (the scripted host never
// starts it): they fall back to the standard US layout.
Key KeyFromScancode(Scancode scancode);
Scancode ScancodeFromKey(Key key);

}  // namespace engine
