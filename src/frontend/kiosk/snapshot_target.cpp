/*
 * Creates the render texture on waking and points the object's camera and the preview image at it;
 * either of the two may be absent.
 */
#include "frontend/kiosk/snapshot_target.h"

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"

// Defined here, where RenderTexture is complete, because the header only forward-declares the type
// its unique_ptr deletes.
SnapshotTarget::SnapshotTarget() = default;
SnapshotTarget::~SnapshotTarget() = default;

void SnapshotTarget::Awake() {
    texture_ = std::make_unique<engine::RenderTexture>(width, height, true, "Kiosk snapshot");
    if (auto* camera = GetObject().GetComponent<engine::Camera>()) camera->targetTexture = *texture_;
    if (engine::RawImage* image = preview.Get()) image->texture = *texture_;
}

void SnapshotTarget::Start() {
    // The preview may have been given after the target was made.
    if (engine::RawImage* image = preview.Get()) image->texture = *texture_;
}
