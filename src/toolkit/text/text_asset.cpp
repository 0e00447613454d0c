/*
 * Loads a text table's raw JSON from the packaged content by its short name; the JSON is not
 * parsed here.
 */
#include "toolkit/text/text_asset.h"

#include "engine/assets/platform.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"

namespace KestradToolbox::Text {

std::optional<TextAsset> TextAsset::Load(std::string_view name) {
    const auto path = engine::Resources::Path("text/" + std::string(name) + ".json");
    auto read = engine::Platform::ReadText(path);
    if (!read) {
        engine::Log::Error("Text table {} cannot be loaded: {}", name, read.error);
        return std::nullopt;
    }
    // Keeps the short name, not the path, for later messages.
    return TextAsset{std::string(name), std::move(read.data)};
}

}  // namespace KestradToolbox::Text
