#pragma once
// Sprites (a rectangle of a texture with a pivot, a scale and a 9-slice border) and the atlases of the
// content baker: atlases/NAME.png with atlases/NAME.atlas.json under the content root.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Texture;

struct Sprite {
    std::string name;  // "atlas/sprite" for atlas sprites
    Ref<Texture> texture;
    Rect rect;         // texture pixels, origin at the texture's bottom-left
    Vec2 pivot{0.5f};  // fraction of the rect, from its bottom-left
    float pixelsPerUnit = 100;
    Vec4 border{0};  // 9-slice border in pixels: left, bottom, right, top

    // A sprite covering a whole texture.
    static Sprite Whole(Texture& texture, float pixelsPerUnit = 100, Vec2 pivot = Vec2(0.5f));

    bool operator==(const Sprite& other) const;
    // Size in world units at scale 1.
    Vec2 Size() const { return Vec2(rect.width, rect.height) / pixelsPerUnit; }
    // The rect in texture coordinates (0..1); the whole 0..1 square without a texture.
    Rect UvRect() const;
};

struct SpriteAtlas {
    std::string name;
    std::unique_ptr<Texture> texture;
    std::map<std::string, Sprite, std::less<>> sprites;  // by sprite name (without the atlas name)
    std::string clipsJson;  // the atlas file's "clips" object, as JSON text ("{}" when it has none)
};

class Sprites {
public:
    // "atlas/sprite"; loads the atlas on first use. nullptr after a logged error naming the sprite (once
    // per name). The pointer stays valid until the atlas is unloaded.
    static const Sprite* Get(std::string_view path);
    // Loads atlases/NAME.png and atlases/NAME.atlas.json from the content root (again if loaded);
    // nullptr after a logged error.
    static const SpriteAtlas* LoadAtlas(std::string_view atlasName);
    // From explicit files (tools, tests).
    static const SpriteAtlas* LoadAtlas(std::string_view atlasName, const std::string& pngPath,
                                        const std::string& jsonPath);
    // nullptr when not loaded.
    static const SpriteAtlas* FindAtlas(std::string_view atlasName);
    static void Unload(std::string_view atlasName);
    static void Clear();
    // The names of the atlases loaded now.
    static std::vector<std::string> LoadedNames();
    // Whether anything besides the atlas's own sprites refers to its texture: a renderer, a material or a
    // sprite copied out of it. A pointer to one of its sprites is no reference: whoever keeps one holds the
    // atlas some other way. False when the atlas is not loaded.
    static bool InUse(std::string_view atlasName);
};

}  // namespace engine
