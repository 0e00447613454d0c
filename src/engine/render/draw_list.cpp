/*
 * Collects submitted geometry into shared vertex and index arrays with one item per submission,
 * then sorts just the items. It also keeps the registry of drawables, as plain pointers it does
 * not own.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

void DrawList::SubmitQuads(const DrawBatch& batch, std::span<const DrawVertex> vertices) {
    if (vertices.size() % 4 != 0) {
        Log::Error("DrawList: {} quad vertices is not a multiple of four", vertices.size());
        return;
    }
    if (vertices.empty()) return;
    // Offsets are taken before the append, so they mark where this item's data starts. Eight
    // vertices give 8 / 4 * 6 = 12 indices: 0 1 2 0 2 3, then 4 5 6 4 6 7.
    Item item{batch, static_cast<uint32_t>(vertices_.size()), static_cast<uint32_t>(indices_.size()),
              static_cast<uint32_t>(vertices.size() / 4 * 6), nextSequence_++};
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (uint32_t q = 0; q < vertices.size(); q += 4) {
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(q + i);
    }
    items_.push_back(item);
}

void DrawList::SubmitTriangles(const DrawBatch& batch, std::span<const DrawVertex> vertices,
                               std::span<const uint32_t> indices) {
    if (indices.size() % 3 != 0) {
        Log::Error("DrawList: {} triangle indices is not a multiple of three", indices.size());
        return;
    }
    // Checked before anything is appended, so a rejected submission leaves the list unchanged.
    for (uint32_t i : indices) {
        if (i >= vertices.size()) {
            Log::Error("DrawList: index {} is past the {} vertices submitted", i, vertices.size());
            return;
        }
    }
    if (indices.empty()) return;
    Item item{batch, static_cast<uint32_t>(vertices_.size()), static_cast<uint32_t>(indices_.size()),
              static_cast<uint32_t>(indices.size()), nextSequence_++};
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    items_.push_back(item);
}

void DrawList::Sort() {
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        const SortKey& x = a.batch.key;
        const SortKey& y = b.batch.key;
        if (x.layer != y.layer) return x.layer < y.layer;
        if (x.order != y.order) return x.order < y.order;
        // Reversed on purpose: distance 10 draws before distance 2, so nearer blended items land
        // on top.
        if (x.distance != y.distance) return x.distance > y.distance;
        return a.sequence < b.sequence;
    });
}

// The view stays, so the list can be refilled for the same camera.
void DrawList::Clear() {
    items_.clear();
    vertices_.clear();
    indices_.clear();
    nextSequence_ = 0;
}

namespace {
std::vector<Drawable*>& Registry() {
    static std::vector<Drawable*> drawables;
    return drawables;
}
}  // namespace

Drawable::~Drawable() {
    UnregisterDrawable(*this);
}

// Registering twice has no effect; the first position is kept.
void RegisterDrawable(Drawable& drawable) {
    auto& all = Registry();
    if (std::find(all.begin(), all.end(), &drawable) == all.end()) all.push_back(&drawable);
}

void UnregisterDrawable(Drawable& drawable) {
    std::erase(Registry(), &drawable);
}

// This is the live vector: registering or unregistering while iterating over it can invalidate the
// iterators.
const std::vector<Drawable*>& RegisteredDrawables() {
    return Registry();
}

}  // namespace engine
