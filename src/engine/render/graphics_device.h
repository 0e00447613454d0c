#pragma once
// The OpenGL ES 3.0 context the renderer draws with.
//
// A device is made either on the player's window or headless (a hidden one-pixel window on SDL's offscreen
// video driver, or an EGL pbuffer on Mesa's surfaceless platform when that fails). One device exists at a
// time; textures, meshes and shaders made before it upload on first use, and those left from an earlier
// device rebuild themselves.

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class GraphicsDevice {
public:
    // nullptr, after one logged line saying why, when no OpenGL ES 3 context can be made.
    static std::unique_ptr<GraphicsDevice> CreateForWindow(SDL_Window* window);
    static std::unique_ptr<GraphicsDevice> CreateHeadless();
    // The device alive now, or nullptr.
    static GraphicsDevice* Current();

    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    // Without a window the screen is an offscreen render target of the pipeline.
    bool IsHeadless() const { return window_ == nullptr; }
    // The window's drawable size in pixels (0 x 0 when headless).
    void DrawableSize(int& width, int& height) const;
    // Shows the frame; without a window, waits until it is drawn, so the next frame starts from nothing
    // pending (a software renderer would otherwise defer the work to whatever reads the screen next).
    void SwapBuffers();
    // Vertical sync on the window (ignored when headless).
    void SetVsync(bool on);

    const std::string& Renderer() const { return renderer_; }  // e.g. "llvmpipe (LLVM 15...)"
    const std::string& Version() const { return version_; }

private:
    struct Egl;
    GraphicsDevice() = default;
    bool Finish();

    SDL_Window* window_ = nullptr;
    SDL_Window* hiddenWindow_ = nullptr;  // headless through SDL: owned here
    void* sdlContext_ = nullptr;
    std::unique_ptr<Egl> egl_;
    std::string renderer_;
    std::string version_;
};

}  // namespace engine
