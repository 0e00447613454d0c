#pragma once
// The low-resolution target of the level: the level camera (on this component's object) renders into a
// small render texture of a fixed size, which ZidezorScreen shows scaled up with point filtering.
//
// The texture is built when the component starts and again whenever the screen size changes; the one it
// replaces is released at once, so the level camera and the screen mesh are handed the new one in the
// same step, and extra cameras (DrawOnZidezorTexture) follow later in the same frame.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

class ZidezorManager : public engine::Component {
public:
    // The size of the texture; never the screen's, the quality level's or the platform's.
    enum class Div { Auto = 0, Div2 = 1, Div4 = 2, Div8 = 3 };

    ZidezorManager();
    // The copy builds a texture of its own when it starts.
    ZidezorManager(const ZidezorManager& other);
    ~ZidezorManager() override;

    Div forceDiv = Div::Auto;  // a scene setting

    // The scene's manager, found anew whenever the one found before has been destroyed; nullptr when the
    // scene has none.
    static ZidezorManager* Instance();
    // In pixels: 960 by 540 for Div2, 240 by 135 for Div8, 480 by 270 otherwise (Auto and unknown values
    // included).
    static engine::IVec2 TextureSize(Div div);

    // What the level camera renders into (nullptr before the component starts).
    engine::RenderTexture* CameraTexture() const { return cameraTexture_.get(); }

    // Builds a new texture of the forceDiv size with a depth buffer and point filtering, makes it the level
    // camera's target and hands it to ZidezorScreen, releasing the previous one.
    void CreateTexture();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Camera> levelCamera_;
    int width_ = 0;  // the screen size at the last build, in pixels
    int height_ = 0;
    std::unique_ptr<engine::RenderTexture> cameraTexture_;
};
