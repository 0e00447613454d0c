/*
 * Points the object's camera at the manager's texture, assigning it again each frame because the
 * manager may have replaced it.
 */
#include "effects/image/draw_on_zidezor_texture.h"

#include "effects/image/zidezor_manager.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"

void DrawOnZidezorTexture::Start() {
    camera_ = GetComponent<engine::Camera>();
}

void DrawOnZidezorTexture::LateUpdate() {
    engine::Camera* camera = camera_.Get();
    ZidezorManager* manager = ZidezorManager::Instance();
    if (!camera || !manager) {
        // The flag is not reset, so a component logs once in its life; a missing camera is named
        // ahead of a missing manager.
        if (!reported_)
            engine::Log::Error("DrawOnZidezorTexture on '{}' has {}", GetObject().name,
                               camera ? "no ZidezorManager in the scene" : "no camera");
        reported_ = true;
        return;
    }
    camera->targetTexture = manager->CameraTexture();
}
