#pragma once
// A text asset of the packaged content: a text table's JSON, carried by a scene as a setting.

#include <optional>
#include <string>
#include <string_view>

namespace KestradToolbox::Text {

struct TextAsset {
    std::string name;  // for messages: "main", "pause"...
    std::string text;

    // <content>/text/NAME.json; a missing or unreadable file is a logged error naming it.
    static std::optional<TextAsset> Load(std::string_view name);
};

}  // namespace KestradToolbox::Text
