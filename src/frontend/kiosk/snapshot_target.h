#pragma once
// The render target of the camera on its object, owned here: width x height pixels, made when the component
// wakes and handed to the camera and to the preview image that shows it on the screen.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class RawImage;
class RenderTexture;
}  // namespace engine

class SnapshotTarget : public engine::Component {
public:
    int width = 1280;
    int height = 720;
    engine::Ref<engine::RawImage> preview;  // optional

    SnapshotTarget();
    ~SnapshotTarget() override;

    engine::RenderTexture* Texture() const { return texture_.get(); }

protected:
    void Awake() override;
    void Start() override;

private:
    std::unique_ptr<engine::RenderTexture> texture_;
};
