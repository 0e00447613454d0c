#pragma once
// The fonts UI texts use, by name, and the textures their glyph atlas pages are drawn from.
//
// Built in: "Unifont" (the default: unifont.otf, then unifont_upper.otf for the planes above the first, then
// unifont_jp.otf) and "Unifont JP" (unifont_jp.otf first, so that Japanese kanji take their Japanese shapes),
// all from <content>/fonts/. Other names, or other files, can be registered.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;
class Texture;

class UiFonts {
public:
    // The font of that name, loaded on first use; nullptr after a logged error naming it (once per name).
    static std::shared_ptr<Font> Get(std::string_view name);
    static std::shared_ptr<Font> Default() { return Get(kDefault); }
    // Defines (or redefines) a font from face files in fallback order.
    static void Register(std::string name, std::vector<std::string> facePaths);
    // <content root>/fonts
    static std::string Folder();
    // Forgets every loaded font and glyph texture (the registered names stay).
    static void Clear();

    // The texture of one atlas page of the font, white where glyphs have ink and clear elsewhere, brought up
    // to date with the atlas first. nullptr for a page the atlas does not have.
    static const Texture* PageTexture(const std::shared_ptr<Font>& font, int page);

    static constexpr std::string_view kDefault = "Unifont";
};

}  // namespace engine
