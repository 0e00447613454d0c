/*
 * Keeps the list of enabled renderers and gives each one its materials and world box. OnEnable and
 * OnDisable add and remove the object in one shared list of plain pointers, and the destructor
 * removes it too, so no destroyed renderer stays listed.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/render/material.h"

namespace engine {

namespace {
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
}  // namespace

// own_ stays null in the copy, so its GetMaterial clones the first material instead of changing
// the one still shared with the original.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      sortingLayerName(other.sortingLayerName),
      sortingOrder(other.sortingOrder),
      materials(other.materials) {}

Material* Renderer::SharedMaterial() const {
    if (!materials.empty() && materials.front()) return materials.front().get();
    return DefaultMaterial();
}

Material& Renderer::GetMaterial() {
    if (!own_ || materials.empty() || materials.front() != own_) {
        const Material* base = SharedMaterial();
        if (!base) base = DefaultMaterials::Sprite();
        own_ = std::make_shared<Material>(*base);
        if (materials.empty())
            materials.push_back(own_);
        else
            materials.front() = own_;
    }
    return *own_;
}

Bounds Renderer::WorldBounds(const Bounds& local) const {
    const Mat4& m = GetTransform().LocalToWorld();
    const Vec3 lo = local.Min(), hi = local.Max();
    Vec3 a(m * Vec4(lo, 1)), b = a;
    for (int i = 1; i < 8; ++i) {
        // The bits of i pick the corner: 5 is binary 101, giving hi.x, lo.y, hi.z. All eight are
        // needed because a rotation can make any of them the extreme one.
        const Vec3 p(m * Vec4(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z, 1));
        a = glm::min(a, p);
        b = glm::max(b, p);
    }
    return Bounds::FromMinMax(a, b);
}

Renderer::~Renderer() {
    std::erase(Registry(), this);
}

void Renderer::OnEnable() {
    auto& all = Registry();
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void Renderer::OnDisable() {
    std::erase(Registry(), this);
}

const std::vector<Renderer*>& Renderer::All() {
    return Registry();
}

}  // namespace engine
