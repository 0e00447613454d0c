#pragma once
// The base of every component that draws in the world: sprite, mesh, particle, trail and text renderers.
// An enabled renderer on an active object is drawn by every camera whose culling mask holds its object's
// layer and whose view its bounds touch.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Material;
class RenderQueue;

class Renderer : public Component {
public:
    Renderer() = default;
    Renderer(const Renderer& other);
    ~Renderer() override;

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;  // within the sorting layer; larger draws later

    // Shared materials: others may use them too. Empty: the renderer's default (if it has one).
    std::vector<std::shared_ptr<Material>> materials;

    // The first material, or the default.
    Material* SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material) { materials = {std::move(material)}; }
    // This renderer's own copy of its first material, made on first use (changing it changes no other
    // renderer). Replacing the materials and asking again makes a new copy.
    Material& GetMaterial();
    // What an empty material list draws with (nullptr: nothing).
    virtual Material* DefaultMaterial() const { return nullptr; }

    // World-space box around what it draws (empty extents when it draws nothing).
    virtual Bounds GetBounds() const = 0;
    // Adds its items for the camera the queue belongs to.
    virtual void Render(RenderQueue& queue) = 0;
    // Whether the bounds test may skip it (particles and trails grow past their last bounds).
    virtual bool CullByBounds() const { return true; }

    // Enabled renderers of active objects, in the order they were enabled.
    static const std::vector<Renderer*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Box around a local rectangle or box, through the object's transform.
    Bounds WorldBounds(const Bounds& local) const;

private:
    std::shared_ptr<Material> own_;
};

}  // namespace engine
