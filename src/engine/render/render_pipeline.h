#pragma once
// The renderer's entry point for the hosts: each frame, Render draws every enabled camera in depth order into
// its target, runs the cameras' image-effect chains, then draws the screen-overlay drawables.

#include <array>
#include <map>
#include <memory>
#include <utility>

#include "engine/render/gpu.h"
#include "engine/render/image.h"

namespace engine {

class Camera;
class RenderTexture;

class RenderPipeline {
public:
    RenderPipeline();
    ~RenderPipeline();
    RenderPipeline(const RenderPipeline&) = delete;
    RenderPipeline& operator=(const RenderPipeline&) = delete;

    // The pipeline alive now (the last one made), or nullptr.
    static RenderPipeline* Current();

    // screenTarget: what "the screen" is. nullptr: the window's framebuffer, or with a headless device a
    // render texture of the pipeline's own, of the screen's size.
    void Render(int screenWidth, int screenHeight, RenderTexture* screenTarget = nullptr);

    // The screen as last drawn, rows from the top (empty before the first frame).
    Image ReadScreen() const;

    // The real target of the camera whose chain is running (image effects' nullptr destination).
    const DrawTarget& ChainTarget() const { return chainTarget_; }
    bool InChain() const { return inChain_; }
    const DrawTarget& ScreenTarget() const { return screen_; }

private:
    void RenderCamera(Camera& camera);
    void DrawScene(Camera& camera, const DrawTarget& target);
    void DrawOverlays();
    RenderTexture& Temporary(int width, int height, int index);

    DrawTarget screen_;
    RenderTexture* screenTexture_ = nullptr;  // the screen when it is a texture
    std::unique_ptr<RenderTexture> ownScreen_;
    struct Temporaries {
        std::array<std::unique_ptr<RenderTexture>, 2> targets;
        int lastUsedFrame = 0;
    };
    std::map<std::pair<int, int>, Temporaries> temporaries_;  // by size
    int frame_ = 0;
    DrawTarget chainTarget_;
    bool inChain_ = false;
    bool drewOnce_ = false;
};

}  // namespace engine
