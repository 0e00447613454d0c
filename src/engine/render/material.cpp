/*
 * Stores material properties as typed values in a map keyed by name, and builds the shared
 * fallback materials. The setters go through Set, which also raises the version; the typed getters
 * go through Find and settle for a default when the property is missing or holds a type they
 * cannot convert. Texture scale and offset share one vector property, so setting either rewrites
 * both.
 */
#include "engine/render/material.h"

#include "engine/render/texture.h"

namespace engine {

Material::Material(Shader* shader) : shader_(shader) {}

// The result is never null: without a shader the material still exists and carries the requested
// name.
std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    auto material = std::make_shared<Material>(Shaders::Find(shaderName));
    material->name = std::string(shaderName);
    return material;
}

// A new value may have another type than the one it replaces. The map compares string views
// directly, so a std::string is built only for a name not seen before.
void Material::Set(std::string_view property, Value value) {
    if (auto it = values_.find(property); it != values_.end())
        it->second = std::move(value);
    else
        values_.emplace(std::string(property), std::move(value));
    // Goes up even if the value is the same as before.
    ++version_;
}

// A null texture is stored as a value too, so HasProperty stays true until ClearProperty.
void Material::SetTexture(std::string_view property, Texture* texture) {
    Set(property, Ref<Texture>(texture));
}

void Material::ClearProperty(std::string_view property) {
    if (auto it = values_.find(property); it != values_.end()) values_.erase(it);
    ++version_;
}

// The pointer leads into the map and holds until that property is cleared or the material dies.
const Material::Value* Material::Find(std::string_view property) const {
    auto it = values_.find(property);
    return it == values_.end() ? nullptr : &it->second;
}

float Material::GetFloat(std::string_view property) const {
    if (auto* v = Find(property)) {
        if (auto* f = std::get_if<float>(v)) return *f;
        if (auto* i = std::get_if<int>(v)) return static_cast<float>(*i);
    }
    return 0;
}

int Material::GetInt(std::string_view property) const {
    if (auto* v = Find(property)) {
        if (auto* i = std::get_if<int>(v)) return *i;
        // Truncates toward zero: 2.9 gives 2 and -2.9 gives -2.
        if (auto* f = std::get_if<float>(v)) return static_cast<int>(*f);
    }
    return 0;
}

Vec4 Material::GetVector(std::string_view property) const {
    if (auto* v = Find(property)) {
        if (auto* x = std::get_if<Vec4>(v)) return *x;
        // Vectors and colours stand in for each other, here and in GetColor, component by
        // component.
        if (auto* c = std::get_if<Color>(v)) return c->ToVec4();
    }
    return Vec4(0);
}

Color Material::GetColor(std::string_view property) const {
    if (auto* v = Find(property)) {
        if (auto* c = std::get_if<Color>(v)) return *c;
        if (auto* x = std::get_if<Vec4>(v)) return {x->x, x->y, x->z, x->w};
    }
    // Also reached when the property holds some other type, such as a float.
    return property == "_Color" ? Color::White() : Color::Clear();
}

std::vector<Color> Material::GetColorArray(std::string_view property) const {
    if (auto* v = Find(property))
        if (auto* a = std::get_if<std::vector<Color>>(v)) return *a;
    return {};
}

Texture* Material::GetTexture(std::string_view property) const {
    if (auto* v = Find(property))
        if (auto* t = std::get_if<Ref<Texture>>(v)) return t->Get();
    return nullptr;
}

namespace {
// "_MainTex" becomes "_MainTex_ST"; that vector keeps the scale in x and y and the offset in z and
// w.
std::string StName(std::string_view property) {
    return std::string(property) + "_ST";
}
}  // namespace

void Material::SetTextureOffset(std::string_view property, Vec2 offset) {
    // The other half is read first, as the whole vector is replaced. On an untouched texture an
    // offset of (0.5, 0) stores (1, 1, 0.5, 0).
    const Vec2 scale = GetTextureScale(property);
    SetVector(StName(property), Vec4(scale, offset));
}

void Material::SetTextureScale(std::string_view property, Vec2 scale) {
    const Vec2 offset = GetTextureOffset(property);
    SetVector(StName(property), Vec4(scale, offset));
}

Vec2 Material::GetTextureOffset(std::string_view property) const {
    const std::string st = StName(property);
    return HasProperty(st) ? Vec2(GetVector(st).z, GetVector(st).w) : Vec2(0);
}

Vec2 Material::GetTextureScale(std::string_view property) const {
    const std::string st = StName(property);
    // The test is needed because GetVector gives zero for a missing property, while an unset scale
    // has to be 1.
    return HasProperty(st) ? Vec2(GetVector(st).x, GetVector(st).y) : Vec2(1);
}

namespace {
struct Defaults {
    std::unique_ptr<Material> sprite, particle, text;
};
Defaults& TheDefaults() {
    static Defaults defaults;
    return defaults;
}
// Fills the slot on first use and returns the same material afterwards. If only its shader is
// gone, the shader is looked up again and the material keeps its address and values.
Material* Make(std::unique_ptr<Material>& slot, std::string_view shader) {
    if (!slot) {
        slot = std::make_unique<Material>(Shaders::Find(shader));
        slot->name = std::string(shader);
    } else if (!slot->GetShader()) {
        slot->SetShader(Shaders::Find(shader));  // the shaders were cleared (or it is missing: logged once)
    }
    return slot.get();
}
}  // namespace

Material* DefaultMaterials::Sprite() {
    return Make(TheDefaults().sprite, "Sprites/Default");
}
Material* DefaultMaterials::Particle() {
    return Make(TheDefaults().particle, "Particles/Default");
}
Material* DefaultMaterials::Text() {
    return Make(TheDefaults().text, "Text/Default");
}
// Destroys the three materials, so pointers handed out earlier must not be used afterwards; the
// next request makes new ones.
void DefaultMaterials::Reset() {
    TheDefaults() = {};
}

}  // namespace engine
