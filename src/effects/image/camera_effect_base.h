#pragma once
// The base of the multi-shader camera effects (blur, motion blur, sun shafts, film noise, fisheye, twist,
// grayscale ramp). Unlike ImageEffectShaderBase, their shaders are public settings that whoever drives
// them may swap after adding the component, so a missing or unsupported shader does not switch the
// component off: the frame simply passes unchanged until a usable one is set. A device without image
// effects switches them off when enabled.
//
// Materials are made per shader on first use and dropped whenever the component is disabled.

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/image_effect.h"

namespace engine {
class Material;
class Shader;
}  // namespace engine

class CameraEffectBase : public engine::ImageEffect {
public:
    CameraEffectBase();
    // The copy shares the settings and makes materials of its own.
    CameraEffectBase(const CameraEffectBase& other);
    ~CameraEffectBase() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Whether the shader is there and runs on this device.
    static bool Usable(const engine::Shader* shader);
    // The component's material for that shader, made on first use (nullptr without a usable shader).
    engine::Material* MaterialFor(engine::Shader* shader);

private:
    std::vector<std::unique_ptr<engine::Material>> materials_;
};
