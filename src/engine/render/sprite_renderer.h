#pragma once
// Draws a sprite in the world, on the sprite's own texture so that sprites of one atlas and material batch.

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

enum class SpriteDrawMode {
    Simple,  // the sprite at its own size
    Sliced,  // 9-slice to `size`: corners kept, edges and centre stretched
    Tiled,   // the sprite repeated over `size` from its bottom-left, the last row and column cut
};

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(const Sprite& s) : sprite(s) {}

    std::optional<Sprite> sprite;
    Color color = Color::White();  // multiplies the sprite (vertex colour), keeps batching
    bool flipX = false;            // mirrored about the pivot
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{1, 1};  // world units at scale 1, for sliced and tiled

    // A pointer from Sprites::Get (nullptr clears).
    void SetSprite(const Sprite* s) { sprite = s ? std::optional<Sprite>(*s) : std::nullopt; }

    Bounds GetBounds() const override;
    void Render(RenderQueue& queue) override;
    Material* DefaultMaterial() const override;

    // The quads in the object's local space (four vertices each, counter-clockwise from bottom-left).
    std::vector<DrawVertex> LocalQuads() const;
};

}  // namespace engine
