/*
 * Forwards to the resource system, so both share one root.
 */
#include "engine/render/content_root.h"

#include "engine/assets/resources.h"

namespace engine {

std::filesystem::path RenderContentRoot() {
    return Resources::ContentRoot();
}

}  // namespace engine
