/*
 * Keeps each object's local pose and derives its world pose from the parent chain. Pose changes go
 * through Touch, which marks the cached matrix stale and takes a new version stamp. Descendants
 * are not notified: LocalToWorld compares the parent's version with the one it cached and rebuilds
 * on a difference. World setters convert into the parent's space first, then use the local
 * setters.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {
namespace {
// Shared by all transforms, so a later change gets a higher stamp than earlier ones; Version can
// then take a maximum along the chain without missing it.
unsigned gVersionCounter = 1;
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    list.erase(std::find(list.begin(), list.end(), this));
    // Clamped after the removal: moving A in A, B, C to 2 or beyond puts it last.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& list = parent_->children_;
    list.erase(std::find(list.begin(), list.end(), this));
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    for (auto* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Read before relinking, because these getters follow parent_.
    Vec3 pos = Position();
    Quat rot = Rotation();
    Vec3 scale = LossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        if (parent_) {
            localPosition_ = parent_->InverseTransformPoint(pos);
            localRotation_ = glm::inverse(parent_->Rotation()) * rot;
            Vec3 ps = parent_->LossyScale();
            // World scale 6 under a parent scale of 2 becomes 3; a zero parent axis gives 0
            // instead of dividing by zero.
            localScale_ = {ps.x != 0 ? scale.x / ps.x : 0, ps.y != 0 ? scale.y / ps.y : 0,
                           ps.z != 0 ? scale.z / ps.z : 0};
        } else {
            localPosition_ = pos;
            localRotation_ = rot;
            localScale_ = scale;
        }
    }
    Touch();
}

Quat Transform::FromEuler(Vec3 d) {
    Vec3 r = d * kDeg2Rad;
    Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
    Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
    Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
    return qy * qx * qz;
}

Vec3 Transform::ToEuler(Quat q) {
    // Inverse of FromEuler (Y * X * Z order).
    Mat4 m = glm::toMat4(q);
    float sx = -m[2][1];
    // Rounding can push the value just past 1, where asin returns NaN.
    sx = std::clamp(sx, -1.f, 1.f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near 90 or -90 degrees, Y and Z turn about the same axis, so z is set to 0 and y
        // takes both: (90, 50, 20) returns about (90, 30, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    auto wrap = [](float deg) {
        deg = std::fmod(deg, 360.f);
        return deg < 0 ? deg + 360.f : deg;
    };
    return {wrap(x * kRad2Deg), wrap(y * kRad2Deg), wrap(z * kRad2Deg)};
}

Vec3 Transform::LocalEulerAngles() const {
    return ToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(Vec3 degrees) {
    SetLocalRotation(FromEuler(degrees));
}

Vec3 Transform::Position() const {
    return Vec3(LocalToWorld()[3]);
}
void Transform::SetPosition(Vec3 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}
Quat Transform::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}
void Transform::SetRotation(Quat world) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * world : world);
}
Vec3 Transform::EulerAngles() const {
    return ToEuler(Rotation());
}
void Transform::SetEulerAngles(Vec3 degrees) {
    SetRotation(FromEuler(degrees));
}
Vec3 Transform::LossyScale() const {
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}
void Transform::Rotate(Vec3 eulerDegrees) {
    // Multiplying on the right turns about the object's own axes, not the parent's.
    SetLocalRotation(localRotation_ * FromEuler(eulerDegrees));
}

void Transform::Touch() {
    dirty_ = true;
    version_ = ++gVersionCounter;
}

unsigned Transform::Version() const {
    unsigned v = version_;
    for (auto* p = parent_; p; p = p->parent_) v = std::max(v, p->version_);
    return v;
}

const Mat4& Transform::LocalToWorld() const {
    // Versions start at 1, so 0 can stand for no parent.
    unsigned parentVersion = parent_ ? parent_->Version() : 0;
    if (dirty_ || parentVersion != cachedParentVersion_) {
        Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::toMat4(localRotation_) *
                     glm::scale(Mat4(1), localScale_);
        world_ = parent_ ? parent_->LocalToWorld() * local : local;
        cachedParentVersion_ = parentVersion;
        dirty_ = false;
    }
    return world_;
}

}  // namespace engine
