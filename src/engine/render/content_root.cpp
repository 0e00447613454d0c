#include "engine/render/content_root.h"

#include <cstdlib>
#include <system_error>

namespace engine {

std::filesystem::path RenderContentRoot() {
    if (const char* env = std::getenv("QUOR_CONTENT_DIR"); env && *env) return env;
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "content";
    return (program.parent_path() / ".." / "content").lexically_normal();
}

}  // namespace engine
