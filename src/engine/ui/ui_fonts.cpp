/*
 * Resolves font names to shared Font objects and turns their glyph atlas pages into textures, with
 * one process-wide registry holding both. Get tries loaded fonts, then known failures, then
 * registered definitions, then the built-in lists. PageTexture takes such a font and copies a page
 * again when its version has changed. Register and Clear discard cached results, so the next Get
 * loads afresh.
 */
#include "engine/ui/ui_fonts.h"

#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/render/content_root.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace engine {
namespace {

struct PageTexture {
    std::unique_ptr<Texture> texture;
    std::uint64_t version = 0;
};

struct FontTextures {
    // Weak, so cached textures don't keep a font alive; PageTexture drops the entry once this has
    // expired.
    std::weak_ptr<Font> font;
    std::vector<PageTexture> pages;
};

struct Registry {
    std::map<std::string, std::vector<std::string>, std::less<>> definitions;
    std::map<std::string, std::shared_ptr<Font>, std::less<>> loaded;
    std::set<std::string, std::less<>> failed;
    std::map<const Font*, FontTextures> textures;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

std::vector<std::string> BuiltIn(std::string_view name) {
    const std::string folder = UiFonts::Folder() + "/";
    if (name == "Unifont")
        return {folder + "unifont.otf", folder + "unifont_upper.otf", folder + "unifont_jp.otf"};
    if (name == "Unifont JP")
        return {folder + "unifont_jp.otf", folder + "unifont.otf", folder + "unifont_upper.otf"};
    return {};
}

}  // namespace

std::string UiFonts::Folder() {
    return (RenderContentRoot() / "fonts").string();
}

void UiFonts::Register(std::string name, std::vector<std::string> facePaths) {
    Registry& r = TheRegistry();
    // The caches are erased before name is moved from below. Callers still holding the old font
    // keep it; the next Get reads the new files.
    r.loaded.erase(name);
    r.failed.erase(name);
    r.definitions[std::move(name)] = std::move(facePaths);
}

std::shared_ptr<Font> UiFonts::Get(std::string_view name) {
    Registry& r = TheRegistry();
    if (auto it = r.loaded.find(name); it != r.loaded.end()) return it->second;
    if (r.failed.contains(name)) return nullptr;
    std::vector<std::string> paths;
    // Registered names win over built-in ones, so registering "Unifont" also changes what Default
    // returns.
    if (auto it = r.definitions.find(name); it != r.definitions.end())
        paths = it->second;
    else
        paths = BuiltIn(name);
    std::optional<Font> font;
    if (!paths.empty()) font = Font::Load(paths);
    if (!font) {
        Log::Error("Font '{}' couldn't be loaded", name);
        r.failed.emplace(name);
        return nullptr;
    }
    auto shared = std::make_shared<Font>(std::move(*font));
    r.loaded.emplace(std::string(name), shared);
    return shared;
}

// Fonts handed out live on through their shared_ptr, but the textures are owned here, so pointers
// from PageTexture must not be used afterwards.
void UiFonts::Clear() {
    Registry& r = TheRegistry();
    r.loaded.clear();
    r.failed.clear();
    r.textures.clear();
}

const Texture* UiFonts::PageTexture(const std::shared_ptr<Font>& font, int page) {
    if (!font) return nullptr;
    const GlyphAtlas& atlas = font->Atlas();
    if (page < 0 || page >= static_cast<int>(atlas.Pages().size())) return nullptr;
    Registry& r = TheRegistry();
    // Entries of fonts that are gone are dropped, so a new font at the same address starts afresh.
    std::erase_if(r.textures, [](const auto& entry) { return entry.second.font.expired(); });
    FontTextures& entry = r.textures[font.get()];
    // A new entry holds an empty weak_ptr, so lock gives null and the entry is bound to this font
    // here.
    if (entry.font.lock() != font) entry = FontTextures{font, {}};
    if (entry.pages.size() < atlas.Pages().size()) entry.pages.resize(atlas.Pages().size());
    const AtlasPage& source = atlas.Pages()[page];
    auto& target = entry.pages[page];
    // The null check forces the first upload even if the page's version is still 0, the value a
    // new slot starts with.
    if (!target.texture || target.version != source.version) {
        // Coverage is 0 or 255 (monochrome glyphs): white ink on clear, which every sprite shader draws the
        // same whether it reads the colour or the alpha.
        Image image;
        image.width = source.width;
        image.height = source.height;
        image.pixels.resize(static_cast<size_t>(source.width) * source.height * 4);
        for (size_t i = 0; i < source.pixels.size(); ++i) {
            const std::uint8_t c = source.pixels[i];
            for (int k = 0; k < 4; ++k) image.pixels[i * 4 + k] = c;
        }
        if (!target.texture) {
            target.texture = Texture::FromImage(std::move(image), "glyph page");
            target.texture->SetFilter(FilterMode::Point);
        } else {
            // Updates the same Texture object, so pointers returned earlier stay valid.
            target.texture->SetPixels(std::move(image));
        }
        target.version = source.version;
    }
    return target.texture.get();
}

}  // namespace engine
