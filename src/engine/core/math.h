/*
 * Gives the engine plain value types with inline arithmetic. Nothing here clamps, so a colour
 * channel can leave 0..1 and a rectangle can have a negative width unless the caller prevents it.
 * Defaults differ: a colour starts opaque white, while rectangles and boxes start empty at the
 * origin.
 */
#pragma once
// Vectors, colours and rectangles shared by the engine (GLM underneath).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using IVec2 = glm::ivec2;

// Linear RGBA, each 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color Rgba8(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    // From 0xRRGGBB.
    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        // 0xFF8000 gives r = 1, g = 128 / 255 = 0.502 and b = 0; bits above the low 24 are masked
        // off.
        return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    Vec4 ToVec4() const { return {r, g, b, a}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

// Outside 0..1, t extrapolates past a or b.
inline Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Hue, saturation and value, each 0..1 (hue wraps).
struct Hsv {
    float h = 0;
    float s = 0;
    float v = 0;
};
Hsv ToHsv(const Color& c);
// Opaque; the hue is taken modulo 1.
Color FromHsv(const Hsv& hsv);

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    // The right and top edges are excluded, so of two rectangles sharing an edge only one holds a
    // point on it, and an empty rectangle contains nothing.
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

// An axis-aligned box in world space.
struct Bounds {
    Vec3 center{0};
    // Half the size along each axis: corners at 0 and 4 give centre 2 and extents 2.
    Vec3 extents{0};

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.f; }
    static Bounds FromMinMax(Vec3 lo, Vec3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
    // A default box counts as a point at the origin, so growing one from it takes in the origin.
    void Encapsulate(const Bounds& o) {
        *this = FromMinMax(glm::min(Min(), o.Min()), glm::max(Max(), o.Max()));
    }
};

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.f;
constexpr float kRad2Deg = 180.f / kPi;

}  // namespace engine
