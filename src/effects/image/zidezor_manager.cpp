/*
 * Gives the level camera a small render texture and passes the same texture to ZidezorScreen for
 * display. Start takes the camera from its own object and builds the first texture; Update
 * compares the screen size with the one remembered at the last build and rebuilds on a change.
 */
#include "effects/image/zidezor_manager.h"

#include <utility>

#include "effects/image/zidezor_screen.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "toolkit/base/scene_singleton.h"

ZidezorManager::ZidezorManager() = default;

ZidezorManager::ZidezorManager(const ZidezorManager& other)
    : engine::Component(other), forceDiv(other.forceDiv) {}

ZidezorManager::~ZidezorManager() = default;

ZidezorManager* ZidezorManager::Instance() {
    return KestradToolbox::SceneSingleton<ZidezorManager>::Find();
}

// The sizes are 1920 by 1080 divided by 2, 4 or 8, so each keeps a 16:9 shape whatever the
// screen's own shape.
engine::IVec2 ZidezorManager::TextureSize(Div div) {
    switch (div) {
        case Div::Div2:
            return {960, 540};
        case Div::Div8:
            return {240, 135};
        case Div::Auto:
        case Div::Div4:
            break;
    }
    return {480, 270};
}

// A missing camera is logged but does not stop the build, so ZidezorScreen still receives a
// texture.
void ZidezorManager::Start() {
    levelCamera_ = GetComponent<engine::Camera>();
    if (!levelCamera_)
        engine::Log::Error("ZidezorManager on '{}' has no camera to redirect", GetObject().name);
    CreateTexture();
}

// Only the screen size is watched; a change of forceDiv alone takes effect at the next
// CreateTexture call.
void ZidezorManager::Update() {
    const engine::ScreenInfo& screen = engine::Engine::Current().screen;
    if (screen.width != width_ || screen.height != height_) CreateTexture();
}

void ZidezorManager::CreateTexture() {
    const engine::ScreenInfo& screen = engine::Engine::Current().screen;
    // The size is recorded even if no ZidezorScreen is found, so Update does not rebuild and log
    // the error every frame.
    width_ = screen.width;
    height_ = screen.height;
    const engine::IVec2 size = TextureSize(forceDiv);
    auto texture = std::make_unique<engine::RenderTexture>(size.x, size.y, true, "ZidezorTexture");
    texture->SetFilter(engine::FilterMode::Point);
    // The old texture stays alive in cameraTexture_ while the camera and the screen are switched
    // over, and is released only by the move at the end.
    if (engine::Camera* camera = levelCamera_.Get()) camera->targetTexture = texture.get();
    if (ZidezorScreen* zidezorScreen = ZidezorScreen::Instance())
        zidezorScreen->SetTexture(*texture);
    else
        engine::Log::Error("ZidezorManager on '{}' finds no ZidezorScreen to show the level",
                           GetObject().name);
    // Nothing uses the previous texture any more.
    cameraTexture_ = std::move(texture);
}
