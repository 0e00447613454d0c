/*
 * Cuts named sprites out of the effects atlas into standalone textures and keeps them in a cache
 * for the whole program. Find tries the cache, then an atlas already loaded, then the atlas on
 * disk, and gives nullptr when the name cannot be served. The cache owns the textures; callers get
 * plain pointers that last until Clear.
 */
#include "effects/image/effect_textures.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/resources.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace {
constexpr std::string_view kAtlas = "fxtextures";

// The transparent comparison lets Find search by string_view without building a string.
std::map<std::string, std::unique_ptr<engine::Texture>, std::less<>>& Cache() {
    static std::map<std::string, std::unique_ptr<engine::Texture>, std::less<>> cache;
    return cache;
}

// The sprite's pixels as an image of their own, rows from the top.
std::unique_ptr<engine::Texture> Lift(const engine::Sprite& sprite, std::string_view name) {
    const engine::Texture* page = sprite.texture.Get();
    if (!page) return nullptr;
    const engine::Image& pixels = page->Pixels();
    const int x0 = static_cast<int>(sprite.rect.x), width = static_cast<int>(sprite.rect.width);
    const int height = static_cast<int>(sprite.rect.height);
    // The rect counts from the page's bottom; the image's rows from its top.
    const int top = pixels.height - static_cast<int>(sprite.rect.y) - height;
    // On a page 256 rows high, a rect with y 200 and height 32 gives top 256 - 200 - 32 = 24. An
    // empty rect, or one failing these edge tests, yields no texture.
    if (width <= 0 || height <= 0 || x0 < 0 || top < 0 || x0 + width > pixels.width) return nullptr;
    engine::Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.SetPixel(x, y, pixels.GetPixel(x0 + x, top + y));
    return engine::Texture::FromImage(std::move(image), std::string(name));
}
}  // namespace

engine::Texture* EffectTextures::Find(std::string_view name) {
    auto& cache = Cache();
    if (const auto found = cache.find(name); found != cache.end()) return found->second.get();
    const engine::SpriteAtlas* atlas = engine::Sprites::FindAtlas(kAtlas);
    if (!atlas) {
        // Quietly absent when the content has no such atlas.
        if (!std::filesystem::exists(engine::Resources::Path("atlases/fxtextures.atlas.json")))
            return nullptr;
        atlas = engine::Sprites::LoadAtlas(kAtlas);
        if (!atlas) return nullptr;
    }
    const auto sprite = atlas->sprites.find(name);
    if (sprite == atlas->sprites.end()) return nullptr;
    auto texture = Lift(sprite->second, name);
    // Taken before the move below empties the owning pointer; null when the sprite could not be
    // lifted.
    engine::Texture* result = texture.get();
    // Failures are not cached, so a later call for that name tries again.
    if (texture) cache.emplace(std::string(name), std::move(texture));
    return result;
}

void EffectTextures::Clear() {
    // Destroys the textures, so pointers that Find returned earlier must no longer be used.
    Cache().clear();
}
