/*
 * Keeps the mesh data on the CPU and copies it to the GPU only when a draw asks for it. Edits
 * raise a version number, and Bind compares it with the one last uploaded, so several edits
 * between two draws cost one upload. Indices are checked against the vertices present when the
 * triangles are set, so vertices go in first. The GPU names belong to one graphics generation and
 * are used or deleted only while it is current.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/gl.h"

namespace engine {

// The version and GPU fields keep their defaults, so version 1 differs from uploaded version 0 and
// the first Bind creates and fills new buffers. Copying the names would make both destructors
// delete the same objects.
Mesh::Mesh(const Mesh& other)
    : Tracked(other),
      name(other.name),
      vertices_(other.vertices_),
      uvs_(other.uvs_),
      colors_(other.colors_),
      normals_(other.normals_),
      triangles_(other.triangles_),
      bounds_(other.bounds_) {}

Mesh::~Mesh() {
    // Names from an earlier generation may by now denote other objects, so they are deleted only
    // in the generation that made them.
    if (gl::Available() && generation_ == gl::Generation()) {
        if (vao_) glDeleteVertexArrays(1, &vao_);
        if (vbo_) glDeleteBuffers(1, &vbo_);
        if (ibo_) glDeleteBuffers(1, &ibo_);
    }
}

void Mesh::SetVertices(std::vector<Vec3> vertices) {
    vertices_ = std::move(vertices);
    RecalculateBounds();
    Touch();
}
void Mesh::SetUvs(std::vector<Vec2> uvs) {
    uvs_ = std::move(uvs);
    Touch();
}

void Mesh::SetTriangles(std::vector<std::uint32_t> triangles) {
    // Drops a trailing partial triangle: 7 indices become 7 / 3 * 3 = 6.
    triangles.resize(triangles.size() / 3 * 3);
    for (size_t i = 0; i < triangles.size(); i += 3) {
        if (std::max({triangles[i], triangles[i + 1], triangles[i + 2]}) >= vertices_.size()) {
            Log::Error("Mesh {}: triangle {} points past the {} vertices", name, i / 3, vertices_.size());
            // Everything from the first bad triangle on is lost, good ones included: with 4
            // vertices, {0,1,2, 0,2,4, 1,2,3} keeps only 0,1,2.
            triangles.resize(i);
            break;
        }
    }
    triangles_ = std::move(triangles);
    Touch();
}

void Mesh::Clear() {
    vertices_.clear();
    uvs_.clear();
    colors_.clear();
    normals_.clear();
    triangles_.clear();
    bounds_ = {};
    Touch();
}

void Mesh::RecalculateNormals() {
    std::vector<Vec3> normals(vertices_.size(), Vec3(0));
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const Vec3 a = vertices_[triangles_[i]], b = vertices_[triangles_[i + 1]],
                   c = vertices_[triangles_[i + 2]];
        // Clockwise triangles face the viewer, as they do on screen.
        const Vec3 face = glm::cross(b - a, c - a);
        // The cross product is twice the triangle's area long, so adding it unnormalised gives
        // larger triangles more weight.
        for (int k = 0; k < 3; ++k) normals[triangles_[i + k]] += face;
    }
    // A vertex that no triangle uses, or whose faces cancel out, has a zero sum, and normalising
    // that would divide by zero.
    for (auto& n : normals) n = glm::length(n) > 0 ? glm::normalize(n) : Vec3(0, 0, -1);
    normals_ = std::move(normals);
    Touch();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    Vec3 lo = vertices_.front(), hi = vertices_.front();
    for (const auto& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

int Mesh::Bind() const {
    if (!gl::Available() || triangles_.empty()) return 0;
    if (generation_ != gl::Generation()) {
        // The old names are forgotten, not deleted, and uploaded version 0 forces a fresh upload
        // below.
        vao_ = vbo_ = ibo_ = 0;
        generation_ = gl::Generation();
        uploadedVersion_ = 0;
    }
    if (!vao_) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ibo_);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        constexpr GLsizei stride = sizeof(float) * 12;  // position 3, uv 2, colour 4, normal 3
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(sizeof(float) * 3));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(sizeof(float) * 5));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(sizeof(float) * 9));
    } else {
        glBindVertexArray(vao_);
    }
    if (uploadedVersion_ != version_) {
        std::vector<float> data;
        data.reserve(vertices_.size() * 12);
        for (size_t i = 0; i < vertices_.size(); ++i) {
            const Vec3 p = vertices_[i];
            const Vec2 uv = i < uvs_.size() ? uvs_[i] : Vec2(0);
            const Color c = i < colors_.size() ? colors_[i] : Color::White();
            const Vec3 n = i < normals_.size() ? normals_[i] : Vec3(0);
            data.insert(data.end(), {p.x, p.y, p.z, uv.x, uv.y, c.r, c.g, c.b, c.a, n.x, n.y, n.z});
        }
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                     GL_STATIC_DRAW);
        // The index buffer binding is part of the vertex array's state, so it is already in place
        // here; the GL_ARRAY_BUFFER binding is not, hence the bind above.
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(triangles_.size() * sizeof(std::uint32_t)), triangles_.data(),
                     GL_STATIC_DRAW);
        uploadedVersion_ = version_;
        gl::CheckError("mesh upload");
    }
    return static_cast<int>(triangles_.size());
}

}  // namespace engine
