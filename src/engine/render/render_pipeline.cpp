/*
 * Draws a frame: picks the screen target, runs each camera, then puts the overlays on top. A
 * camera without image effects draws straight into its target; one with effects draws into a
 * temporary texture, and the effects pass the image between two temporaries until the last one
 * writes to the camera's target. DrawScene collects submissions in a queue before drawing, opaque
 * meshes first. Graphics::Blit finds its default destination through the current pipeline and its
 * chain state, so that state must be set before an effect runs.
 */
#include "engine/render/render_pipeline.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/graphics_device.h"
#include "engine/render/image_effect.h"
#include "engine/render/material.h"
#include "engine/render/render_queue.h"
#include "engine/render/render_stats.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {

void FinishRenderStats();  // gpu.cpp

namespace {
RenderPipeline* current = nullptr;

// The range test comes first because shifting by a negative count or by 32 and more is undefined.
// Mask 5 has bits 0 and 2, so layer 2 passes and layer 1 does not.
bool InMask(unsigned mask, int layer) {
    return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
}

// Each frame, drop temporaries of sizes no camera asked for in a while (a resized window).
constexpr int kTemporaryFrames = 60;
}  // namespace

RenderPipeline::RenderPipeline() {
    current = this;
}

RenderPipeline::~RenderPipeline() {
    // A pipeline constructed later has taken over as current and must not be unset by an older
    // one's destruction.
    if (current == this) current = nullptr;
}

RenderPipeline* RenderPipeline::Current() {
    return current;
}

RenderTexture& RenderPipeline::Temporary(int width, int height, int index) {
    // The size is the key, so cameras with equal viewports share these textures one after another.
    // The contents are therefore good only within one camera's chain.
    Temporaries& slot = temporaries_[{width, height}];
    slot.lastUsedFrame = frame_;
    auto& target = slot.targets[static_cast<size_t>(index)];
    if (!target) target = std::make_unique<RenderTexture>(width, height, true, "ImageEffectTarget");
    return *target;
}

void RenderPipeline::Render(int screenWidth, int screenHeight, RenderTexture* screenTarget) {
    if (!gl::Available()) {
        static bool reported = false;
        if (!reported) Log::Error("Render: no graphics device");
        reported = true;
        return;
    }
    ++frame_;
    // A minimised window can report a size of 0, which no texture or projection can use.
    screenWidth = std::max(1, screenWidth);
    screenHeight = std::max(1, screenHeight);
    screenTexture_ = screenTarget;
    // A headless device has no window to show, so the frame goes to a texture kept by the
    // pipeline. A target passed by the caller takes precedence and brings its own size.
    if (!screenTexture_ && GraphicsDevice::Current() && GraphicsDevice::Current()->IsHeadless()) {
        if (!ownScreen_)
            ownScreen_ = std::make_unique<RenderTexture>(screenWidth, screenHeight, true, "Screen");
        ownScreen_->Resize(screenWidth, screenHeight);
        screenTexture_ = ownScreen_.get();
    }
    if (screenTexture_) {
        screen_ = {screenTexture_->Framebuffer(), screenTexture_->Width(), screenTexture_->Height(), {}};
    } else {
        screen_ = {0, screenWidth, screenHeight, {}};
    }
    screen_.viewport = {0, 0, screen_.width, screen_.height};

    Gpu& gpu = Gpu::Get();
    gpu.time = Engine::Exists() ? Engine::Current().time.time : 0.f;
    gpu.Bind(screen_);
    gpu.Clear(true, Color::Black(), true);

    for (Camera* camera : Camera::All()) {
        ++RenderStats::Current().cameras;
        RenderCamera(*camera);
    }
    DrawOverlays();

    for (auto it = temporaries_.begin(); it != temporaries_.end();)
        it = frame_ - it->second.lastUsedFrame > kTemporaryFrames ? temporaries_.erase(it) : std::next(it);
    // Cameras and effects may have left another framebuffer bound.
    glBindFramebuffer(GL_FRAMEBUFFER, screen_.framebuffer);
    drewOnce_ = true;
    FinishRenderStats();
}

void RenderPipeline::RenderCamera(Camera& camera) {
    DrawTarget target = screen_;
    if (RenderTexture* texture = camera.targetTexture.Get()) {
        target = {texture->Framebuffer(), texture->Width(), texture->Height(), {}};
        // Framebuffer 0 is the window, so going on would draw this camera there instead of into
        // its texture.
        if (!target.framebuffer) return;
    }
    target.viewport = camera.PixelRectFor(target.width, target.height);
    // An empty viewport would also make DrawScene divide by zero for the aspect.
    if (target.viewport.width <= 0 || target.viewport.height <= 0) return;

    std::vector<ImageEffect*> chain;
    if (SystemInfo::supportsImageEffects)
        for (ImageEffect* effect : camera.GetObject().GetComponents<ImageEffect>())
            if (effect->Enabled()) chain.push_back(effect);
    if (chain.empty()) {
        DrawScene(camera, target);
        return;
    }

    const int w = target.viewport.width, h = target.viewport.height;
    RenderTexture& first = Temporary(w, h, 0);
    RenderTexture& second = Temporary(w, h, 1);
    // The temporary is only as large as the viewport, so the scene is drawn at its origin and not
    // at the viewport's offset.
    const DrawTarget inner{first.Framebuffer(), w, h, {0, 0, w, h}};
    if (camera.clearFlags != CameraClearFlags::SolidColor) {
        // The camera draws over what its target holds; the chain starts from that.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, inner.framebuffer);
        const PixelRect& v = target.viewport;
        glBlitFramebuffer(v.x, v.y, v.x + v.width, v.y + v.height, 0, 0, w, h, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    DrawScene(camera, inner);

    // The last effect gets a null destination, which Blit resolves to this target while the flag
    // is set.
    chainTarget_ = target;
    inChain_ = true;
    RenderTexture* source = &first;
    for (size_t i = 0; i < chain.size(); ++i) {
        // Alternates so that no effect reads the texture it writes: three effects go first to
        // second, second to first, then first to the target.
        RenderTexture* destination = i + 1 == chain.size() ? nullptr : (source == &first ? &second : &first);
        ++RenderStats::Current().imageEffects;
        try {
            chain[i]->OnRenderImage(*source, destination);
        } catch (const std::exception& e) {
            Log::Error("Image effect on {} failed: {}", camera.GetObject().name, e.what());
            // Copies the image unchanged, so the next effect, or the target, still receives a
            // picture.
            Graphics::Blit(*source, destination);
        }
        source = destination;
    }
    inChain_ = false;
}

void RenderPipeline::DrawScene(Camera& camera, const DrawTarget& target) {
    Gpu& gpu = Gpu::Get();
    gpu.Bind(target);
    gpu.Clear(camera.clearFlags == CameraClearFlags::SolidColor, camera.backgroundColor,
              camera.clearFlags != CameraClearFlags::Nothing);

    const float aspect =
        static_cast<float>(target.viewport.width) / static_cast<float>(target.viewport.height);
    DrawView view;
    view.camera = &camera;
    view.view = camera.WorldToCameraMatrix();
    view.projection = camera.ProjectionMatrix(aspect);
    view.targetWidth = target.viewport.width;
    view.targetHeight = target.viewport.height;
    view.cullingMask = camera.cullingMask;
    // Takes world positions to clip space, with the view applied first; the culling test needs
    // both in one matrix.
    const Mat4 viewProjection = view.projection * view.view;

    RenderQueue queue(camera, view);
    // A copy: a renderer may enable or disable others while it submits.
    const std::vector<Renderer*> renderers = Renderer::All();
    for (Renderer* renderer : renderers) {
        // These cheap tests come before the bounds, which a particle system computes from all its
        // particles.
        if (!renderer->IsActiveAndEnabled() || !InMask(camera.cullingMask, renderer->GetObject().layer))
            continue;
        try {
            if (renderer->CullByBounds() && !Camera::BoundsVisible(viewProjection, renderer->GetBounds()))
                continue;
            renderer->Render(queue);
        } catch (const std::exception& e) {
            Log::Error("Renderer on {} failed: {}", renderer->GetObject().name, e.what());
        }
    }
    const std::vector<Drawable*> drawables = RegisteredDrawables();
    for (Drawable* drawable : drawables) {
        if (drawable->Space() != DrawSpace::World || !InMask(camera.cullingMask, drawable->Layer())) continue;
        try {
            drawable->Submit(queue.transparent);
        } catch (const std::exception& e) {
            Log::Error("Drawable failed: {}", e.what());
        }
    }
    // Nothing submitted above is drawn until here. Opaque meshes go first so that transparent ones
    // blend over them.
    gpu.DrawMeshes(queue.opaque, view);
    gpu.DrawList(queue.transparent);
}

void RenderPipeline::DrawOverlays() {
    std::vector<Drawable*> overlays;
    for (Drawable* d : RegisteredDrawables())
        if (d->Space() == DrawSpace::Overlay) overlays.push_back(d);
    if (overlays.empty()) return;
    // Stable, so overlays of equal order keep their order of registration.
    std::stable_sort(overlays.begin(), overlays.end(), [](const Drawable* a, const Drawable* b) {
        return a->OverlayOrder() < b->OverlayOrder();
    });
    Gpu& gpu = Gpu::Get();
    gpu.Bind(screen_);
    gpu.Clear(false, {}, true);
    DrawView view;
    // One unit is one pixel, with the origin at the bottom-left.
    view.projection = glm::ortho(0.f, static_cast<float>(screen_.width), 0.f,
                                 static_cast<float>(screen_.height), -1000.f, 1000.f);
    view.targetWidth = screen_.width;
    view.targetHeight = screen_.height;
    for (Drawable* overlay : overlays) {
        // A list for each overlay keeps the sorted order between them, and one that throws is
        // skipped whole, without half of its quads appearing.
        engine::DrawList list(view);
        try {
            overlay->Submit(list);
        } catch (const std::exception& e) {
            Log::Error("Overlay drawable failed: {}", e.what());
            continue;
        }
        gpu.DrawList(list);
    }
}

Image RenderPipeline::ReadScreen() const {
    // Before the first frame there is no target to read, so the image is empty.
    if (!drewOnce_ || !gl::Available()) return {};
    // A target passed to Render is held by plain pointer and must still exist at this call.
    if (screenTexture_) return screenTexture_->ReadPixels();
    Image image;
    image.width = screen_.width;
    image.height = screen_.height;
    image.pixels.resize(static_cast<size_t>(image.width) * image.height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL returns the bottom row first.
    image.FlipVertically();
    return image;
}

void Graphics::Blit(const Texture& source, RenderTexture* destination, const Material* material, int pass) {
    if (!gl::Available()) return;
    static std::unique_ptr<Material> copy;
    if (!material) {
        if (!copy) copy = std::make_unique<Material>();
        // The shared copy material looks for its shader again on each call until one is found.
        if (!copy->GetShader()) copy->SetShader(Shaders::Find("Hidden/BlitCopy"));
        material = copy.get();
    }
    DrawTarget target;
    if (destination) {
        target = {destination->Framebuffer(),
                  destination->Width(),
                  destination->Height(),
                  {0, 0, destination->Width(), destination->Height()}};
    } else if (current) {
        // Within a chain the default is the camera's target and viewport, otherwise the whole
        // screen.
        target = current->InChain() ? current->ChainTarget() : current->ScreenTarget();
    }
    Gpu& gpu = Gpu::Get();
    gpu.Bind(target);
    gpu.DrawFullScreen(source, *material, pass);
}

}  // namespace engine
