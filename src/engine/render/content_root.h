#pragma once
// Where the renderer finds its files (shaders, atlases, fonts): the packaged content root.

#include <filesystem>

namespace engine {
std::filesystem::path RenderContentRoot();
}
