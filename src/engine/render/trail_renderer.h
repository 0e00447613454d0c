#pragma once
// A ribbon left behind by a moving object: points recorded as it moves, each fading out after `time`.

#include <vector>

#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    float time = 0.5f;            // seconds a point lasts
    float startWidth = 1;         // at the head, world units
    float endWidth = 0;           // at the tail
    ColorGradient colorGradient;  // head (start) to tail (end)
    float minVertexDistance = 0.1f;
    bool emitting = true;  // when off no point is added; the trail shrinks away

    // Removes every point.
    void Clear() { points_.clear(); }
    int PointCount() const { return static_cast<int>(points_.size()); }

    Bounds GetBounds() const override;
    void Render(RenderQueue& queue) override;
    Material* DefaultMaterial() const override;
    int ExecutionOrder() const override { return 1000; }  // after whatever moves the object

protected:
    void LateUpdate() override;
    void OnEnable() override;

private:
    struct Point {
        Vec3 position;
        float age;
    };
    std::vector<Point> points_;  // oldest first
};

}  // namespace engine
