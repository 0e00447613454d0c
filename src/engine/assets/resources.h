#pragma once
// Packaged content: the folder of baked files shipped beside the program.
//
// The content root is QUOR_CONTENT_DIR when set, else "../content" from the folder of the running program
// (bin/../content in a build), never the working folder. Resources are found by name under
// <root>/resources/: "songs" is resources/songs.json, "songs-preview/ocean" is
// resources/songs-preview/ocean.ogg; the extension is not part of the name.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
public:
    static std::filesystem::path ContentRoot();
    // A path under the content root ("bundles/song-ocean", "shaders/sprite.frag").
    static std::filesystem::path Path(std::string_view relative);

    // The file of a packaged resource, silently nullopt when there is none. A name that carries its
    // extension ("songs.json") matches that file; otherwise a file whose name is the resource name plus an
    // extension, the one with a single extension first, then in name order.
    static std::optional<std::filesystem::path> Find(std::string_view name);
    // A missing or unreadable resource is a logged error naming it.
    static std::optional<std::string> LoadText(std::string_view name);
    static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view name);
};

}  // namespace engine
