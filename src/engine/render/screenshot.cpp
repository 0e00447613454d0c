/*
 * Takes pixels from the current pipeline's screen or a given texture and returns them or writes
 * them to disk.
 */
#include "engine/render/screenshot.h"

#include "engine/core/log.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/texture.h"

namespace engine {

Image Screenshot::Capture() {
    RenderPipeline* pipeline = RenderPipeline::Current();
    if (!pipeline) {
        Log::Error("Screenshot: nothing draws the screen");
        return {};
    }
    return pipeline->ReadScreen();
}

Image Screenshot::Capture(const RenderTexture& texture) {
    return texture.ReadPixels();
}

bool Screenshot::Save(const std::filesystem::path& path) {
    const Image image = Capture();
    // Also reached when no pipeline exists: Capture has then logged its own error and returned an
    // empty image.
    if (image.Empty()) {
        Log::Error("Screenshot {}: the screen has not been drawn", path.string());
        return false;
    }
    return image.Save(path);
}

}  // namespace engine
