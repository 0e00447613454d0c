#pragma once
// Makes the camera on its object draw into the level's low-resolution texture (ZidezorManager), following
// each rebuild of that texture in the frame it happens.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Camera;
}

class DrawOnZidezorTexture : public engine::Component {
protected:
    void Start() override;
    // After every Update, so that a texture rebuilt this frame is already the one followed.
    void LateUpdate() override;

private:
    engine::Ref<engine::Camera> camera_;
    bool reported_ = false;  // the missing manager or camera is logged once
};
