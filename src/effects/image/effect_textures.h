#pragma once
// The packaged textures of the image effects, found by name ("NoiseEffectGrain", "NoiseEffectScratch",
// "retropalette-gbclassic", "retropalette-gbcolors"). They are drawn as pixel art in the "fxtextures" atlas;
// each is lifted out of the atlas page into a texture of its own, so that it can repeat and be read at
// any coordinate. Each is made once and kept for the run.

#include <string_view>

namespace engine {
class Texture;
}

class EffectTextures {
public:
    // nullptr, silently, when there is none of that name.
    static engine::Texture* Find(std::string_view name);
    // Forgets them all (a fresh game in the same process).
    static void Clear();
};
