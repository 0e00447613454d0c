/*
 * Derives content folders from the render content root and looks up sprites by sheet and name,
 * throwing when a lookup fails so that callers need no null check.
 */
#include "toolkit/base/util.h"

#include <stdexcept>

#include "engine/render/content_root.h"
#include "engine/render/sprite.h"

// Scans backwards and returns the text up to and including the slash found. A trailing slash has
// nothing after it and is passed over, so both "/data/app/" and "/data/$x" give "/data/".
std::string Util::FolderOf(std::string_view dataPath) {
    // The last "/" that has a character other than "$" after it.
    for (size_t i = dataPath.size(); i-- > 0;)
        if (dataPath[i] == '/' && i + 1 < dataPath.size() && dataPath[i + 1] != '$')
            return std::string(dataPath.substr(0, i + 1));
    throw std::invalid_argument("No folder in the data path \"" + std::string(dataPath) + "\"");
}

std::string Util::ApplicationPath() {
    return FolderOf(engine::RenderContentRoot().generic_string());
}

std::string Util::CaptureMePath() {
    return ApplicationPath() + "festivaldata/captureme/";
}

const engine::Sprite& Util::GetSprite(std::string_view spritesheet, std::string_view spriteName) {
    const engine::SpriteAtlas* atlas = engine::Sprites::LoadAtlas(spritesheet);
    if (!atlas) throw std::runtime_error("Sprite sheet \"" + std::string(spritesheet) + "\" not found");
    // The returned reference points into the atlas's own table, so it is valid only as long as
    // that entry is.
    if (auto it = atlas->sprites.find(spriteName); it != atlas->sprites.end()) return it->second;
    throw std::runtime_error("Sprite \"" + std::string(spriteName) + "\" not found in the sheet \"" +
                             std::string(spritesheet) + "\"");
}

void GizmosUtils::DrawText(const void*, std::string_view, engine::Vec3, std::optional<engine::Color>, int,
                           bool, float) {}
