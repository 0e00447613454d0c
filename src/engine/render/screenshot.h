#pragma once
// Reading pixels back: the screen as last drawn, or a render texture.

#include <filesystem>

#include "engine/render/image.h"

namespace engine {

class RenderTexture;

struct Screenshot {
    // The screen of the current pipeline, rows from the top (empty, with a logged error, without one).
    static Image Capture();
    static Image Capture(const RenderTexture& texture);
    // PNG, or JPEG for a .jpg / .jpeg path; false after a logged error.
    static bool Save(const std::filesystem::path& path);
};

}  // namespace engine
