/*
 * Records where an object has been and draws the path as a ribbon that narrows and changes colour
 * with age. LateUpdate() ages, drops and appends points, and Render() walks them from newest to
 * oldest to build triangles for the transparent queue.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/material.h"
#include "engine/render/render_queue.h"
#include "engine/render/ribbon.h"

namespace engine {

Material* TrailRenderer::DefaultMaterial() const {
    return DefaultMaterials::Particle();
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    points_.clear();  // no ribbon across the time it was off
}

void TrailRenderer::LateUpdate() {
    const float dt = Engine::Exists() ? Engine::Current().time.deltaTime : 0.f;
    for (auto& p : points_) p.age += dt;
    std::erase_if(points_, [this](const Point& p) { return p.age > time; });
    // Ageing comes before this test so that a trail that has stopped emitting still shrinks away.
    if (!emitting) return;
    const Vec3 here = GetTransform().Position();
    if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, 0});
}

Bounds TrailRenderer::GetBounds() const {
    const Vec3 here = GetTransform().Position();
    Vec3 lo = here, hi = here;
    for (const auto& p : points_) {
        lo = glm::min(lo, p.position);
        hi = glm::max(hi, p.position);
    }
    // Half the widest end, since the ribbon spreads to both sides of its points.
    const float r = std::max(startWidth, endWidth) * 0.5f;
    return Bounds::FromMinMax(lo - Vec3(r), hi + Vec3(r));
}

void TrailRenderer::Render(RenderQueue& queue) {
    // A time of zero would make the division by time below invalid.
    if (points_.empty() || time <= 0) return;
    std::vector<RibbonPoint> ribbon;
    ribbon.reserve(points_.size() + 1);
    auto add = [&](Vec3 position, float age) {
        // t runs from 0 at the head to 1 at the tail. With time 0.5 and widths 1 to 0, a point
        // aged 0.25 gets t = 0.5 and width 0.5.
        const float t = std::clamp(age / time, 0.f, 1.f);
        ribbon.push_back({position, startWidth + (endWidth - startWidth) * t, colorGradient.Evaluate(t), t});
    };
    // The head follows the object between recorded points.
    const Vec3 here = GetTransform().Position();
    if (emitting && glm::distance(points_.back().position, here) > 1e-5f) add(here, 0);
    for (size_t i = points_.size(); i-- > 0;) add(points_[i].position, points_[i].age);
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    BuildRibbon(ribbon, queue.cameraForward, vertices, indices);
    if (indices.empty()) return;
    DrawBatch batch;
    batch.material = SharedMaterial();
    batch.key = queue.KeyFor(*this, here);
    queue.transparent.SubmitTriangles(batch, vertices, indices);
}

}  // namespace engine
