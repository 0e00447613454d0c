#include "engine/host/host.h"

#include <SDL2/SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/assets/platform.h"
#include "engine/audio/sound_mixer.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/net/web_request.h"
#include "engine/render/graphics_device.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/screenshot.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/ui_fonts.h"

namespace engine {

Host::Host(HostSettings settings) : settings_(std::move(settings)) {}

Host::~Host() {
    WebRequests::AbortAll();
    mixer_.reset();
    engine_.reset();
    pipeline_.reset();
    graphics_.reset();
    input_.reset();
    audio_.reset();
}

bool Host::Open() {
#if defined(__GLIBC__)
    // Large buffers (a song's samples, an atlas's pixels, a bundle's bytes) come and go with every level.
    // Mapped on their own, they go back to the system when freed; from the heap they leave holes that
    // grow the process level after level.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    if (!settings_.dataFolder.empty()) Platform::SetDataFolder(settings_.dataFolder);
    input_ = std::make_unique<Input>();
    input_->SetScreenSize(settings_.width, settings_.height);
    graphics_ = CreateGraphics();
    if (!graphics_) return false;
    pipeline_ = std::make_unique<RenderPipeline>();
    // World text and canvas text share one face and one glyph atlas.
    TextMesh::SetDefaultFontProvider([] { return UiFonts::Default(); });
    audio_ = std::make_unique<AudioDevice>(AudioDeviceSettings{.mode = settings_.audio});
    engine_ = std::make_unique<Engine>(settings_.seed);
    engine_->time.targetFrameRate = settings_.fps;
    WebRequests::InstallIn(*engine_);
    mixer_ = std::make_unique<SoundMixer>(audio_.get(), settings_.seed);
    Resize(settings_.width, settings_.height);
    return true;
}

void Host::Resize(int width, int height) {
    settings_.width = width;
    settings_.height = height;
    if (input_) input_->SetScreenSize(width, height);
    if (engine_) {
        engine_->screen.width = width;
        engine_->screen.height = height;
        engine_->screen.safeArea = Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
    }
}

void Host::Step(double dt, std::span<const SDL_Event> events) {
    input_->BeginFrame();
    for (const SDL_Event& e : events) input_->HandleEvent(e);
    FeedInput();
    engine_->Frame(static_cast<float>(dt));
    elapsed_ += dt;
    if (audio_->Mode() == AudioMode::Loopback) {
        // Mixing exactly as many samples as virtual time has passed keeps audio and frames in step.
        double due = elapsed_ * AudioDevice::kLoopbackFrequency;
        auto frames = static_cast<long long>(due + 1e-6) - renderedFrames_;
        if (frames > 0) {
            audio_->Render(static_cast<int>(frames));
            renderedFrames_ += frames;
        }
    }
    audio_->Update(static_cast<float>(dt));
    mixer_->Update(engine_->time.unscaledDeltaTime);
}

void Host::Draw() {
    pipeline_->Render(settings_.width, settings_.height);
}

bool Host::SaveScreenshot(const std::filesystem::path& path) {
    return Screenshot::Save(path);
}

}  // namespace engine
