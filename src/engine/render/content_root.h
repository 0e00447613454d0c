#pragma once
// Where the renderer finds its files: QUOR_CONTENT_DIR when set, else ../content from the program's folder.

#include <filesystem>

namespace engine {
std::filesystem::path RenderContentRoot();
}
