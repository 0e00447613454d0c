#pragma once
// A material: a shader and the values of its properties, set by name.
//
// A property reaches the shader uniform of the same name: floats and ints to float or int uniforms (each
// converted to the other as needed), vectors and colours to vec4 (or vec2/vec3, truncated), colour arrays
// to vec4 arrays, textures to sampler2D. "_MainTex" is the main texture and "_Color" the main colour
// (white unless set). A texture's scale and offset go to "<name>_ST".

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/shader.h"

namespace engine {

class Texture;

class Material : public Tracked {
public:
    using Value = std::variant<float, int, Vec4, Color, std::vector<Color>, Ref<Texture>>;

    explicit Material(Shader* shader = nullptr);
    // With the shader of that name; a missing one is logged (by Shaders) and leaves the material without.
    static std::shared_ptr<Material> Create(std::string_view shaderName);
    Material(const Material& other) = default;  // the copy has its own values and life
    Material& operator=(const Material&) = delete;

    std::string name;

    Shader* GetShader() const { return shader_.Get(); }
    void SetShader(Shader* shader) { shader_ = shader; }

    void SetFloat(std::string_view property, float value) { Set(property, value); }
    void SetInt(std::string_view property, int value) { Set(property, value); }
    void SetVector(std::string_view property, Vec4 value) { Set(property, value); }
    void SetColor(std::string_view property, Color value) { Set(property, value); }
    void SetColorArray(std::string_view property, std::span<const Color> colors) {
        Set(property, std::vector<Color>(colors.begin(), colors.end()));
    }
    void SetTexture(std::string_view property, Texture* texture);
    void SetTextureOffset(std::string_view property, Vec2 offset);
    void SetTextureScale(std::string_view property, Vec2 scale);

    // The value set, else 0 / zero / white for "_Color" and clear otherwise / empty / nullptr.
    float GetFloat(std::string_view property) const;
    int GetInt(std::string_view property) const;
    Vec4 GetVector(std::string_view property) const;
    Color GetColor(std::string_view property) const;
    std::vector<Color> GetColorArray(std::string_view property) const;
    Texture* GetTexture(std::string_view property) const;
    Vec2 GetTextureOffset(std::string_view property) const;
    Vec2 GetTextureScale(std::string_view property) const;
    bool HasProperty(std::string_view property) const { return values_.contains(property); }
    void ClearProperty(std::string_view property);

    // "_Color" and "_MainTex".
    Color GetColor() const { return GetColor("_Color"); }
    void SetColor(Color value) { SetColor("_Color", value); }
    Texture* MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Texture* texture) { SetTexture("_MainTex", texture); }

    const std::map<std::string, Value, std::less<>>& Values() const { return values_; }
    // Changes with every set, for whoever caches uniforms.
    unsigned Version() const { return version_; }

private:
    void Set(std::string_view property, Value value);
    const Value* Find(std::string_view property) const;

    Ref<Shader> shader_;
    std::map<std::string, Value, std::less<>> values_;
    unsigned version_ = 0;
};

// Materials every renderer falls back on, made on first use.
struct DefaultMaterials {
    static Material* Sprite();    // "Sprites/Default"
    static Material* Particle();  // "Particles/Default"
    static Material* Text();      // "Text/Default"
    // Drops them (after Shaders::Clear).
    static void Reset();
};

}  // namespace engine
