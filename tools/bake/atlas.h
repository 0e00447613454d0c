#pragma once
// Turns the sprite sources of one art folder into one atlas page and its description.

#include <optional>
#include <span>
#include <string>

#include "bake/diagnostic.h"
#include "bake/image.h"

namespace bake {

class Palette;

struct SpriteSourceFile {
    std::string label;  // e.g. "art/ui/button.px", used in messages and to name the sprites
    std::string text;
};

struct Atlas {
    RgbaImage image;
    std::string json;  // the NAME.atlas.json text
};

// Largest atlas side, in pixels.
inline constexpr int kMaxAtlasSide = 4096;

// Sprites are named "file/frame", or "file" for a file with one frame; clips "file/clip". Each sprite is
// surrounded by a copy of its edge pixels and then a transparent pixel, so nearest sampling at a
// sprite's edge never picks up a neighbour. Empty when any source is broken (see `errors`).
std::optional<Atlas> BuildAtlas(const std::string& name, std::span<const SpriteSourceFile> files,
                                const Palette& palette, Diagnostics& errors);

}  // namespace bake
