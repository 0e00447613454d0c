#pragma once
// Fits the child "SafeArea" of a canvas to the device's safe area (the part of the screen that no notch or
// system bar covers), re-applied whenever the safe area changes.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

class UISafeArea : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<UISafeArea>& m);

    // The device's safe area in screen pixels with the origin at the top left.
    static engine::Rect GetSafeArea();
    // Applies the safe area when it changed since the last time.
    void Refresh();
    // Sets the safe-area child's corner offsets so that it covers r (screen pixels, y downwards).
    void ApplySafeArea(engine::Rect r);

    engine::Ref<engine::Canvas> canvas;                    // on the object itself
    engine::Ref<engine::RectTransform> canvasTransform;    // on the object itself
    engine::Ref<engine::RectTransform> safeAreaTransform;  // the child "SafeArea"
    engine::Rect lastSafeArea{0, 0, 0, 0};

protected:
    void Awake() override;
    void Update() override { Refresh(); }
};
