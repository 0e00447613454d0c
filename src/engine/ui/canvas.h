#pragma once
// The root of a UI tree: decides where its elements are drawn and in which order.
//
// Render modes:
//   ScreenSpaceOverlay  drawn over every camera; the canvas covers the screen and its units are screen pixels
//                       divided by the scale factor (CanvasScaler). World space under it is screen pixels,
//                       origin bottom left.
//   ScreenSpaceCamera   placed planeDistance world units in front of worldCamera, covering its viewport, and
//                       sorted with that camera's sprites (by sorting layer and order); without a camera it
//                       behaves as an overlay.
//   WorldSpace          a rectangle in the world placed by its own Transform and sizeDelta, drawn by every
//                       camera whose culling mask has the object's layer.
// Elements draw in hierarchy order (later siblings on top). A canvas below another draws as part of it,
// unless overrideSorting gives it its own sorting order.
//
// Every canvas rebuilds its layout late in each frame and again just before it draws, so elements moved by
// late updates still draw where they should.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace engine {

class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component, public Drawable {
public:
    Canvas() = default;
    Canvas(const Canvas&) = default;
    ~Canvas() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // ScreenSpaceCamera: the camera the canvas faces. WorldSpace: the camera that turns pointers into rays
    // (see EventCamera).
    Ref<Camera> worldCamera;
    float planeDistance = 100;  // ScreenSpaceCamera, world units in front of the camera
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool overrideSorting = false;       // a nested canvas sorts on its own
    bool pixelPerfect = true;           // text is snapped to whole screen pixels
    float referencePixelsPerUnit = 16;  // canvas units per world unit of a sprite (see Image)
    float scaleFactor = 1;              // used when the object has no CanvasScaler

    // Screen pixels per canvas unit: the CanvasScaler's result, else scaleFactor.
    float ScaleFactor() const;
    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    const Canvas& RootCanvas() const;
    // Its own sort key: its root's unless it overrides sorting.
    const Canvas& SortingCanvas() const;
    RectTransform& GetRectTransform();

    // The pixels of the screen the canvas covers (origin bottom left): the screen, or its camera's viewport.
    Rect GetPixelRect() const;
    // Whether the canvas sets its own rectangle from the screen (a root canvas not in world space).
    bool DrivesRectangle() const;
    // The size a driven root rectangle takes, in canvas units.
    Vec2 RootSize() const;
    // Writes the root rectangle and Transform from the screen and the camera.
    void DriveRectangle();

    // A screen point (pixels, origin top left) as a ray into this canvas's world: straight into the screen
    // for overlays, through the camera otherwise. None when a camera is needed and there is none.
    std::optional<Ray> ScreenRay(Vec2 screenPoint) const;
    // The camera that turns screen points into rays for this canvas: none for overlays; the camera of a
    // camera canvas; for a world canvas its worldCamera, else the main camera, else the last-drawn camera
    // that sees its layer.
    const Camera* EventCamera() const;
    // A world point under this canvas to screen pixels, origin top left.
    std::optional<Vec2> WorldToScreen(Vec3 world) const;

    // Writes the Transforms of every element of this canvas now.
    void ForceRebuild();
    // The graphics this canvas draws, in draw order (active and enabled ones; nested canvases that sort on
    // their own are left out).
    std::vector<Graphic*> DrawOrder();

    // Enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& All();

    // Drawable
    DrawSpace Space() const override;
    int Layer() const override;
    int OverlayOrder() const override;
    void Submit(DrawList& list) override;

    int ExecutionOrder() const override { return 10000; }  // after the game's late updates

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    const Camera* FacingCamera() const;
};

}  // namespace engine
