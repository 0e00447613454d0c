/*
 * Obtains an OpenGL ES 3 context, on a given window or headless, and keeps the process-wide record
 * of it. Both factories refuse while a device is alive, get a context and hand over to Finish,
 * which checks it, publishes the device in `current` and raises `generation`; gl::Available and
 * gl::Generation report those two. The headless route tries SDL first and EGL second. When a step
 * fails after the device object exists, the destructor releases whatever the half-built device
 * holds.
 */
#include "engine/render/graphics_device.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>

#include <cstdlib>
#include <set>
#include <string_view>

#include "engine/core/log.h"
#include "engine/render/gl.h"

namespace engine {

namespace {
// Not owning: the factories' caller holds the device. Set only at the end of Finish and cleared by
// the destructor.
GraphicsDevice* current = nullptr;
// Stays 0 until a first device succeeds, then goes up by one for each; it is not lowered when a
// device dies, so objects from an earlier context can tell that they are stale.
unsigned generation = 0;
bool videoOwned = false;  // SDL video was started by a headless device, which stops it again
}  // namespace

namespace gl {
bool Available() {
    return current != nullptr;
}
unsigned Generation() {
    return generation;
}
// Logs once per distinct `where`. The set keeps views, not copies, so `where` must point at text
// that outlives the program's use of it, such as a string literal.
void CheckError(const char* where) {
    static std::set<std::string_view> reported;
    // glGetError comes first so that the error flag is read, and thereby reset, even for a place
    // already reported.
    if (GLenum error = glGetError(); error != GL_NO_ERROR && reported.insert(where).second)
        Log::Error("OpenGL error 0x{:x} in {}", error, where);
}
}  // namespace gl

// A pbuffer context on Mesa's surfaceless platform, for machines where SDL cannot start a video driver.
struct GraphicsDevice::Egl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;

    // Also cleans up after a Create that stopped halfway, hence the test of each handle. The
    // context is released from the thread first, because EGL puts off destroying one that is still
    // current.
    ~Egl() {
        if (display == EGL_NO_DISPLAY) return;
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
        if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
        eglTerminate(display);
    }

    // On failure fills `why` and returns false, leaving the handles obtained so far for the
    // destructor. The comma expressions assign the reason and then yield false.
    bool Create(std::string& why) {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        // The function belongs to an extension, so it has to be looked up at run time and may be
        // absent.
        if (!getPlatformDisplay) return (why = "no eglGetPlatformDisplayEXT"), false;
        display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr))
            return (why = "no surfaceless EGL display"), false;
        // The sizes are minimums: EGL may pick a configuration with more bits than asked for.
        const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                           EGL_PBUFFER_BIT,
                                           EGL_RENDERABLE_TYPE,
                                           EGL_OPENGL_ES3_BIT,
                                           EGL_RED_SIZE,
                                           8,
                                           EGL_GREEN_SIZE,
                                           8,
                                           EGL_BLUE_SIZE,
                                           8,
                                           EGL_ALPHA_SIZE,
                                           8,
                                           EGL_DEPTH_SIZE,
                                           24,
                                           EGL_NONE};
        EGLConfig config;
        EGLint count = 0;
        // eglChooseConfig can succeed and still match nothing, so the count is tested too;
        // `config` would be unset then.
        if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count == 0)
            return (why = "no EGL configuration for OpenGL ES 3"), false;
        // One pixel is enough, as the surface is there to make the context current.
        const EGLint surfaceAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        surface = eglCreatePbufferSurface(display, config, surfaceAttributes);
        // Must come before eglCreateContext, which creates a context for whichever API is bound at
        // that moment.
        eglBindAPI(EGL_OPENGL_ES_API);
        const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                            EGL_NONE};
        context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
        // Checks both creations at once; eglMakeCurrent runs only when the two handles are valid.
        if (surface == EGL_NO_SURFACE || context == EGL_NO_CONTEXT ||
            !eglMakeCurrent(display, surface, surface, context))
            return (why = "cannot make an EGL pbuffer context current"), false;
        return true;
    }
};

namespace {
// SDL reads these attributes when it creates a window or a context, so this has to run before
// those calls.
void RequestEs3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}
}  // namespace

std::unique_ptr<GraphicsDevice> GraphicsDevice::CreateForWindow(SDL_Window* window) {
    if (current) {
        Log::Error("Graphics: a device exists already");
        return nullptr;
    }
    if (!window) {
        Log::Error("Graphics: no window to draw on");
        return nullptr;
    }
    RequestEs3();
    // From here on an early return destroys the device, which deletes the context if there is one
    // but leaves the caller's window alone.
    std::unique_ptr<GraphicsDevice> device(new GraphicsDevice);
    device->window_ = window;
    device->sdlContext_ = SDL_GL_CreateContext(window);
    if (!device->sdlContext_) {
        Log::Error("Graphics: no OpenGL ES 3 context on the window ({})", SDL_GetError());
        return nullptr;
    }
    if (!device->Finish()) return nullptr;
    return device;
}

std::unique_ptr<GraphicsDevice> GraphicsDevice::CreateHeadless() {
    if (current) {
        Log::Error("Graphics: a device exists already");
        return nullptr;
    }
    std::unique_ptr<GraphicsDevice> device(new GraphicsDevice);
    std::string sdlWhy;
    // Video that is already running is used as it is and not marked as owned, so the device will
    // not stop it later.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        // A driver chosen through the environment takes precedence over the offscreen one.
        if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
            videoOwned = true;
        else
            sdlWhy = SDL_GetError();
    }
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        RequestEs3();
        device->hiddenWindow_ = SDL_CreateWindow("quor", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (device->hiddenWindow_) device->sdlContext_ = SDL_GL_CreateContext(device->hiddenWindow_);
        if (!device->sdlContext_) {
            // The reason is read before SDL_DestroyWindow, which could replace SDL's error text.
            // Clearing hiddenWindow_ afterwards keeps the destructor from destroying the window a
            // second time.
            sdlWhy = SDL_GetError();
            if (device->hiddenWindow_) SDL_DestroyWindow(device->hiddenWindow_);
            device->hiddenWindow_ = nullptr;
        }
    }
    // Reached with SDL video either failed or running without a usable context; both reasons are
    // kept so that one log line can give them together.
    if (!device->sdlContext_) {
        auto egl = std::make_unique<Egl>();
        std::string eglWhy;
        if (!egl->Create(eglWhy)) {
            Log::Error("Graphics: no headless OpenGL ES 3 context (SDL: {}; EGL: {})", sdlWhy, eglWhy);
            // The flag is dropped with the subsystem, since the device's destructor runs on return
            // and would otherwise quit SDL video again.
            if (videoOwned) SDL_QuitSubSystem(SDL_INIT_VIDEO), videoOwned = false;
            return nullptr;
        }
        device->egl_ = std::move(egl);
    }
    if (!device->Finish()) return nullptr;
    return device;
}

// Needs the new context to be current. Until it succeeds `current` and `generation` are untouched,
// so a rejected context leaves no trace there.
bool GraphicsDevice::Finish() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // Stays 0 if the query fails, as on a context too old to know it, and so is rejected by the
    // same test as a low version.
    GLint major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    if (!version || major < 3) {
        Log::Error("Graphics: the context is not OpenGL ES 3 ({})", version ? version : "no version");
        return false;
    }
    version_ = version;
    renderer_ = renderer ? renderer : "";
    current = this;
    ++generation;
    // Rows are tightly packed in memory. With GL's default alignment of 4, an RGB row 3 pixels
    // wide (9 bytes) would be taken as 12 and the following rows would shift.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    Log::Info("Graphics: {} on {}", version_, renderer_);
    return true;
}

GraphicsDevice* GraphicsDevice::Current() {
    return current;
}

// The context goes before the hidden window it was made on, and SDL video stops last, after
// everything that depends on it.
GraphicsDevice::~GraphicsDevice() {
    // A device that failed in Finish was never published, so there may be nothing to clear.
    if (current == this) current = nullptr;
    if (sdlContext_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(sdlContext_));
    if (hiddenWindow_) SDL_DestroyWindow(hiddenWindow_);
    egl_.reset();
    // A null window_ means headless, including the EGL case where SDL video started but gave no
    // context.
    if (window_ == nullptr && videoOwned) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoOwned = false;
    }
}

void GraphicsDevice::DrawableSize(int& width, int& height) const {
    width = height = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &width, &height);
}

void GraphicsDevice::SwapBuffers() {
    if (window_)
        SDL_GL_SwapWindow(window_);
    else
        glFinish();  // what a display's swap does: the frame's drawing is done within the frame
}

void GraphicsDevice::SetVsync(bool on) {
    if (window_) SDL_GL_SetSwapInterval(on ? 1 : 0);
}

}  // namespace engine
