#pragma once
// The shared base of the game's full-screen image effects: a camera component that redraws the camera's
// finished frame through one shader found by name, with a few values written before every draw.
//
// Life of a component: the shader is looked up once, when the component wakes; enabling it on a device
// without image effects, or with its shader missing or unable to run there, switches it straight off (the
// frame then passes unchanged). The material is made on the first frame drawn and destroyed whenever the
// component is disabled, so a re-enabled component starts from a fresh one.

#include <memory>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/render/image_effect.h"

namespace engine {
class Material;
class Shader;
}  // namespace engine

class ImageEffectShaderBase : public engine::ImageEffect {
public:
    ImageEffectShaderBase();
    // The copy shares the shader and makes a material of its own when it first draws.
    ImageEffectShaderBase(const ImageEffectShaderBase& other);
    ~ImageEffectShaderBase() override;

    // The shader found by ShaderPath(), nullptr when none has that name (or it has been unloaded since).
    engine::Shader* GetShader() const;
    // The material drawn with, nullptr before the first frame drawn and after a disable.
    engine::Material* CurrentMaterial() const { return material_.get(); }

    // Writes the values into the material, then draws the source through it into the destination.
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) override;

protected:
    // The name the shader is looked up by.
    virtual std::string_view ShaderPath() const = 0;
    // Writes this component's values into the material; called before every draw, changed or not.
    virtual void WriteValues(engine::Material& /*material*/) {}
    // The shader pass drawn, or -1 for every pass in turn.
    virtual int Pass() const { return -1; }

    // The material, made from the shader when none exists.
    engine::Material& EffectMaterial();

    void Awake() final;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Shader> shader_;
    std::unique_ptr<engine::Material> material_;
};
