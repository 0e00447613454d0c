#pragma once
// Cameras: perspective or orthographic views drawn in order of depth into the screen or a render texture.
//
// World space is left-handed: x right, y up, z forward (into the screen), and a
// camera looks along its transform's forward axis. Screen points are pixels of the camera's target from its
// bottom-left corner, with z the distance in world units in front of the camera.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/draw_list.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { SolidColor, DepthOnly, Nothing };

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  // unit length
};

class Camera : public Component {
public:
    Camera();
    Camera(const Camera& other);
    ~Camera() override;

    bool orthographic = false;
    float fieldOfView = 60;      // vertical, degrees (perspective)
    float orthographicSize = 5;  // half the view's height, world units (orthographic)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;        // cameras draw from the smallest depth up
    Rect rect{0, 0, 1, 1};  // viewport as fractions of the target, origin bottom-left
    unsigned cullingMask = Layers::kEverything;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = Color::Black();
    Ref<RenderTexture> targetTexture;  // empty: the screen

    // Enabled cameras of active objects in draw order: depth, then creation order.
    static std::vector<Camera*> All();
    // The first of All() whose object is tagged "MainCamera", or nullptr.
    static Camera* Main();

    // The target's size: the render texture's, else the screen's (the engine's screen size).
    IVec2 TargetSize() const;
    // The viewport in target pixels, for a target of that size.
    PixelRect PixelRectFor(int targetWidth, int targetHeight) const;
    PixelRect GetPixelRect() const;
    float Aspect() const;

    Mat4 WorldToCameraMatrix() const;
    Mat4 ProjectionMatrix() const { return ProjectionMatrix(Aspect()); }
    Mat4 ProjectionMatrix(float aspect) const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // Viewport points run 0..1 over the camera's rect.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    Ray ViewportPointToRay(Vec2 viewport) const;

    // The same test for any view and projection (projection * view).
    static bool BoundsVisible(const Mat4& viewProjection, const Bounds& bounds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    unsigned long long sequence_;
};

}  // namespace engine
