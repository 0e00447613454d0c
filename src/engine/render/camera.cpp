/*
 * Keeps a list of enabled cameras and converts points between world, viewport and screen space.
 * OnEnable and OnDisable maintain the shared registry, which All filters and sorts afresh on each
 * call. The conversions build on one chain: TargetSize gives the pixel rect, that gives the
 * aspect, and the aspect shapes the projection. Nothing is cached, so a changed field or transform
 * shows in the next call.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/render/texture.h"

namespace engine {

namespace {
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}
// Counts up and is never reset, so cameras of equal depth keep a fixed order.
unsigned long long nextSequence = 0;
}  // namespace

Camera::Camera() : sequence_(nextSequence++) {}

// The copy takes its own sequence, so it sorts after its source at equal depth. It is not put in
// the registry here; OnEnable does that.
Camera::Camera(const Camera& other)
    : Component(other),
      orthographic(other.orthographic),
      fieldOfView(other.fieldOfView),
      orthographicSize(other.orthographicSize),
      nearClipPlane(other.nearClipPlane),
      farClipPlane(other.farClipPlane),
      depth(other.depth),
      rect(other.rect),
      cullingMask(other.cullingMask),
      clearFlags(other.clearFlags),
      backgroundColor(other.backgroundColor),
      targetTexture(other.targetTexture),
      sequence_(nextSequence++) {}

Camera::~Camera() {
    std::erase(Registry(), this);
}

void Camera::OnEnable() {
    auto& all = Registry();
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Registry(), this);
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> out;
    for (Camera* c : Registry())
        if (c->IsActiveAndEnabled()) out.push_back(c);
    std::sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        return a->depth != b->depth ? a->depth < b->depth : a->sequence_ < b->sequence_;
    });
    return out;
}

Camera* Camera::Main() {
    for (Camera* c : All())
        if (c->GetObject().tag == "MainCamera") return c;
    return nullptr;
}

IVec2 Camera::TargetSize() const {
    if (const RenderTexture* t = targetTexture.Get()) return {t->Width(), t->Height()};
    if (Engine::Exists()) return {Engine::Current().screen.width, Engine::Current().screen.height};
    return {ScreenInfo{}.width, ScreenInfo{}.height};
}

// Rounds the edges rather than the size, so neighbouring viewports share a seam. On a target 801
// wide, halves split at lround(400.5) = 401, giving widths 401 and 400; rounding each width alone
// would give 802 in total.
PixelRect Camera::PixelRectFor(int targetWidth, int targetHeight) const {
    const float x0 = std::clamp(rect.x, 0.f, 1.f), y0 = std::clamp(rect.y, 0.f, 1.f);
    const float x1 = std::clamp(rect.x + rect.width, 0.f, 1.f),
                y1 = std::clamp(rect.y + rect.height, 0.f, 1.f);
    const int left = static_cast<int>(std::lround(x0 * targetWidth));
    const int bottom = static_cast<int>(std::lround(y0 * targetHeight));
    const int right = static_cast<int>(std::lround(x1 * targetWidth));
    const int top = static_cast<int>(std::lround(y1 * targetHeight));
    return {left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
}

PixelRect Camera::GetPixelRect() const {
    const IVec2 size = TargetSize();
    return PixelRectFor(size.x, size.y);
}

float Camera::Aspect() const {
    const PixelRect r = GetPixelRect();
    return r.height > 0 ? static_cast<float>(r.width) / static_cast<float>(r.height) : 1.f;
}

Mat4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    // The transform's scale is left out, so scaling the object does not distort the view.
    const Mat4 pose = glm::translate(Mat4(1), t.Position()) * glm::mat4_cast(t.Rotation());
    // GL looks down -z; the world's forward is +z.
    return glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(pose);
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * aspect;
        return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspective(fieldOfView * kDeg2Rad, aspect, nearClipPlane, farClipPlane);
}

// The returned z is the distance in front of the camera, not a depth-buffer value. Behind a
// perspective camera clip.w is negative, so x and y come out mirrored; check that z is positive
// before using them.
Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec4 clip = ProjectionMatrix() * WorldToCameraMatrix() * Vec4(world, 1);
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    const Vec3 eye = Vec3(WorldToCameraMatrix() * Vec4(world, 1));
    return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, -eye.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 v = WorldToViewportPoint(world);
    const PixelRect r = GetPixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

// Inverts WorldToViewportPoint without a matrix inverse. With a 60 degree view, aspect 2 and z =
// 10, viewport (1, 0.5) becomes eye x = 1 * 0.577 * 2 * 10 = 11.5 and y = 0.
Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const float nx = viewport.x * 2 - 1, ny = viewport.y * 2 - 1;
    const float aspect = Aspect();
    Vec3 eye;  // camera space with z forward
    if (orthographic) {
        eye = {nx * orthographicSize * aspect, ny * orthographicSize, viewport.z};
    } else {
        const float tanHalf = std::tan(fieldOfView * kDeg2Rad * 0.5f);
        eye = {nx * tanHalf * aspect * viewport.z, ny * tanHalf * viewport.z, viewport.z};
    }
    // Here eye.z already points forward, so the view matrix's z flip must not be applied again.
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * eye;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const PixelRect r = GetPixelRect();
    const float w = r.width > 0 ? static_cast<float>(r.width) : 1.f;
    const float h = r.height > 0 ? static_cast<float>(r.height) : 1.f;
    return ViewportToWorldPoint({(screen.x - r.x) / w, (screen.y - r.y) / h, screen.z});
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    const Vec3 nearPoint = ViewportToWorldPoint({viewport, nearClipPlane});
    if (orthographic) return {nearPoint, GetTransform().Forward()};
    // Needs nearClipPlane above zero: at zero the near point is the camera's position and there is
    // no direction to normalize.
    return {nearPoint, glm::normalize(nearPoint - GetTransform().Position())};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const PixelRect r = GetPixelRect();
    const float w = r.width > 0 ? static_cast<float>(r.width) : 1.f;
    const float h = r.height > 0 ? static_cast<float>(r.height) : 1.f;
    return ViewportPointToRay({(screen.x - r.x) / w, (screen.y - r.y) / h});
}

// Conservative: a box that misses the view but is not wholly beyond any single plane still counts
// as visible. Comparing with w instead of dividing by it keeps corners behind the camera usable.
bool Camera::BoundsVisible(const Mat4& m, const Bounds& bounds) {
    const Vec3 lo = bounds.Min(), hi = bounds.Max();
    // Outside when every corner lies beyond the same clip plane.
    int outside[6] = {};
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the corner: i = 5 (binary 101) takes hi.x, lo.y, hi.z.
        const Vec4 c = m * Vec4(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z, 1);
        outside[0] += c.x < -c.w;
        outside[1] += c.x > c.w;
        outside[2] += c.y < -c.w;
        outside[3] += c.y > c.w;
        outside[4] += c.z < -c.w;
        outside[5] += c.z > c.w;
    }
    return std::none_of(std::begin(outside), std::end(outside), [](int n) { return n == 8; });
}

}  // namespace engine
