/*
 * Turns "atlas/sprite" paths into sprites by loading a PNG with its JSON description on first use
 * and keeping the result in one process-wide table. The table owns the atlases and each atlas owns
 * its texture; sprites only refer to that texture, and callers get plain pointers into the table.
 * The same table remembers names already reported, which limits logging and stops Get from
 * retrying an atlas that failed. Unloading, clearing or reloading an atlas ends the pointers into
 * it.
 */
#include "engine/render/sprite.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/log.h"
#include "engine/render/content_root.h"
#include "engine/render/texture.h"

namespace engine {

// The sprite refers to the texture without owning it, so the caller keeps the texture alive.
Sprite Sprite::Whole(Texture& texture, float pixelsPerUnit, Vec2 pivot) {
    Sprite sprite;
    sprite.name = texture.name;
    sprite.texture = &texture;
    sprite.rect = {0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
    sprite.pivot = pivot;
    sprite.pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

bool Sprite::operator==(const Sprite& other) const {
    return name == other.name && texture == other.texture && rect == other.rect && pivot == other.pivot &&
           pixelsPerUnit == other.pixelsPerUnit && border == other.border;
}

Rect Sprite::UvRect() const {
    const Texture* t = texture.Get();
    // Without a usable size the divisions below would have no meaning. Otherwise a 32 x 32 rect at
    // (64, 208) in a 256 x 256 texture gives (0.25, 0.8125, 0.125, 0.125).
    if (!t || t->Width() <= 0 || t->Height() <= 0) return {0, 0, 1, 1};
    const float w = static_cast<float>(t->Width()), h = static_cast<float>(t->Height());
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

namespace {
// std::less<> lets both containers be searched with a string_view, without building a std::string
// per lookup.
struct Atlases {
    std::map<std::string, std::unique_ptr<SpriteAtlas>, std::less<>> loaded;
    std::set<std::string, std::less<>> reported;  // missing names already logged
};
Atlases& TheAtlases() {
    static Atlases atlases;
    return atlases;
}

// A missing key and a value of another type, such as a quoted "12", both give the fallback, so a
// sprite entry may leave out any of its numbers.
template <typename T>
T Number(const nlohmann::json& j, const char* key, T fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<T>() : fallback;
}
}  // namespace

const SpriteAtlas* Sprites::LoadAtlas(std::string_view atlasName) {
    const auto folder = RenderContentRoot() / "atlases";
    const std::string name(atlasName);
    return LoadAtlas(atlasName, (folder / (name + ".png")).string(),
                     (folder / (name + ".atlas.json")).string());
}

// Nothing enters the table until both the JSON and the image have loaded, so a failed reload
// leaves the atlas loaded earlier in place.
const SpriteAtlas* Sprites::LoadAtlas(std::string_view atlasName, const std::string& pngPath,
                                      const std::string& jsonPath) {
    std::ifstream file(jsonPath);
    if (!file) {
        Log::Error("Atlas {} not found ({})", atlasName, jsonPath);
        return nullptr;
    }
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(file);
    } catch (const std::exception& e) {
        Log::Error("Atlas {}: {} is not valid JSON ({})", atlasName, jsonPath, e.what());
        return nullptr;
    }
    auto texture = Texture::LoadPng(pngPath);
    if (!texture) {
        Log::Error("Atlas {} has no readable image", atlasName);
        return nullptr;
    }
    auto atlas = std::make_unique<SpriteAtlas>();
    atlas->name = std::string(atlasName);
    texture->name = atlas->name;
    // Needed to turn y over: in an image 256 high, a sprite with y 16 and h 32 gets rect.y = 256 -
    // 16 - 32 = 208.
    const float height = static_cast<float>(texture->Height());
    if (auto sprites = json.find("sprites"); sprites != json.end() && sprites->is_object()) {
        for (auto& [spriteName, s] : sprites->items()) {
            Sprite sprite;
            sprite.name = atlas->name + "/" + spriteName;
            sprite.texture = texture.get();
            const float x = Number(s, "x", 0.f), y = Number(s, "y", 0.f);
            const float w = Number(s, "w", 0.f), h = Number(s, "h", 0.f);
            // The file counts y from the image's top; sprites count from its bottom.
            sprite.rect = {x, height - y - h, w, h};
            if (auto p = s.find("pivot"); p != s.end() && p->is_array() && p->size() == 2)
                sprite.pivot = {(*p)[0].get<float>(), (*p)[1].get<float>()};
            if (auto b = s.find("border"); b != s.end() && b->is_array() && b->size() == 4)
                sprite.border = {(*b)[0].get<float>(), (*b)[1].get<float>(), (*b)[2].get<float>(),
                                 (*b)[3].get<float>()};
            sprite.pixelsPerUnit = Number(s, "ppu", 100.f);
            atlas->sprites.emplace(spriteName, std::move(sprite));
        }
    }
    auto clips = json.find("clips");
    atlas->clipsJson = clips != json.end() ? clips->dump() : "{}";
    // Moving the unique_ptr leaves the Texture at its address, so the references taken by the
    // sprites above still point to it.
    atlas->texture = std::move(texture);
    // A new name gets an empty slot. For a name already loaded, the assignment destroys the old
    // atlas with its sprites and texture, so pointers to them must not be used afterwards.
    auto& slot = TheAtlases().loaded[atlas->name];
    slot = std::move(atlas);
    return slot.get();
}

const SpriteAtlas* Sprites::FindAtlas(std::string_view atlasName) {
    auto& loaded = TheAtlases().loaded;
    auto it = loaded.find(atlasName);
    return it == loaded.end() ? nullptr : it->second.get();
}

const Sprite* Sprites::Get(std::string_view path) {
    auto& atlases = TheAtlases();
    // Only the first slash divides the path: "ui/icons/gear" is the sprite "icons/gear" of the
    // atlas "ui".
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos) {
        if (atlases.reported.emplace(path).second)
            Log::Error("Sprite {} has no atlas name (atlas/sprite)", path);
        return nullptr;
    }
    const std::string_view atlasName = path.substr(0, slash);
    const std::string_view spriteName = path.substr(slash + 1);
    const SpriteAtlas* atlas = FindAtlas(atlasName);
    // An atlas that failed once is not read from disk again on each lookup. An explicit LoadAtlas
    // that succeeds still makes it usable, because FindAtlas is asked first.
    if (!atlas && !atlases.reported.contains(atlasName)) {
        atlas = LoadAtlas(atlasName);
        if (!atlas) atlases.reported.emplace(atlasName);  // the load logged why
    }
    if (atlas) {
        if (auto it = atlas->sprites.find(spriteName); it != atlas->sprites.end()) return &it->second;
    }
    if (atlases.reported.emplace(path).second) Log::Error("Sprite {} not found", path);
    return nullptr;
}

void Sprites::Unload(std::string_view atlasName) {
    auto& loaded = TheAtlases().loaded;
    if (auto it = loaded.find(atlasName); it != loaded.end()) loaded.erase(it);
}

std::vector<std::string> Sprites::LoadedNames() {
    std::vector<std::string> names;
    for (const auto& [name, atlas] : TheAtlases().loaded) names.push_back(name);
    return names;
}

// For an atlas of 12 sprites the limit is 13: a count of 13 means nobody else refers to the
// texture, and one sprite copied into a renderer raises it to 14.
bool Sprites::InUse(std::string_view atlasName) {
    const SpriteAtlas* atlas = FindAtlas(atlasName);
    if (!atlas || !atlas->texture) return false;
    // Every reference shares the texture's life token: the texture holds one, each sprite of the atlas one.
    return atlas->texture->Token().use_count() > 1 + static_cast<long>(atlas->sprites.size());
}

// Forgetting the reported names too lets Get try failed atlases again, and log them again if they
// still fail.
void Sprites::Clear() {
    TheAtlases().loaded.clear();
    TheAtlases().reported.clear();
}

}  // namespace engine
