#pragma once
// The music stages of the baker:
//   music/**/ID.score -> bundles/song-ID (songs that ship) or bundles/Linux/song-ID (served by the backend),
//                        resources/songs-preview/ID.ogg, and, from all songs, resources/songs.json and
//                        resources/crc.json
//   sounds/NAME.score -> sounds/NAME.ogg; sounds/mixer.json -> sounds/mixer.json (its clips checked)

#include <memory>
#include <vector>

#include "bake/stage.h"

namespace bake::music {

// The folder, under bundles/, of the bundles the backend serves: the game's platform name on Linux.
inline constexpr const char* kServedFolder = "Linux";

std::vector<std::unique_ptr<Stage>> MakeMusicStages();

}  // namespace bake::music
