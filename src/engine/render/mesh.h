#pragma once
// A mesh: vertices (positions, uvs, colours, normals) and triangles, editable at run time. The GPU copy is
// rebuilt at the next draw after a change.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Mesh : public Tracked {
public:
    Mesh() = default;
    explicit Mesh(std::string meshName) : name(std::move(meshName)) {}
    Mesh(const Mesh& other);  // the copy has its own GPU buffers
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh() override;

    std::string name;

    // Each array is either empty or as long as the positions (missing colours are white, missing uvs and
    // normals zero).
    const std::vector<Vec3>& Vertices() const { return vertices_; }
    const std::vector<Vec2>& Uvs() const { return uvs_; }
    const std::vector<Color>& Colors() const { return colors_; }
    const std::vector<std::uint32_t>& Triangles() const { return triangles_; }  // three indices each
    void SetVertices(std::vector<Vec3> vertices);
    void SetUvs(std::vector<Vec2> uvs);
    // Indices past the vertices are dropped with a logged error.
    void SetTriangles(std::vector<std::uint32_t> triangles);
    void Clear();

    // Normals from the triangles (area-weighted face normals, per vertex).
    void RecalculateNormals();
    void RecalculateBounds();
    // In the mesh's own space; kept up to date by SetVertices.
    const Bounds& GetBounds() const { return bounds_; }

    unsigned Version() const { return version_; }

    // Binds the GPU copy (vertex array with attributes 0 position, 1 uv, 2 colour, 3 normal, and the
    // indices), rebuilding it if needed; the index count, 0 when there is nothing to draw.
    int Bind() const;

private:
    void Touch() { ++version_; }

    std::vector<Vec3> vertices_;
    std::vector<Vec2> uvs_;
    std::vector<Color> colors_;
    std::vector<Vec3> normals_;
    std::vector<std::uint32_t> triangles_;
    Bounds bounds_;
    unsigned version_ = 1;

    mutable unsigned uploadedVersion_ = 0;
    mutable unsigned generation_ = 0;
    mutable unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
};

}  // namespace engine
