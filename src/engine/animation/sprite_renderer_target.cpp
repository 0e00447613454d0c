// The engine's sprite renderer as an animation target: frames are looked up in the loaded atlases.

#include "engine/animation/animation_target.h"
#include "engine/render/sprite_renderer.h"

namespace engine::animation_detail {

AnimationTargets::Finder SpriteRendererFinder() {
    return [](Object& object) -> std::unique_ptr<AnimationTarget> {
        struct Target final : AnimationTarget {
            explicit Target(SpriteRenderer& r) : renderer(r) {}
            bool Alive() const override { return renderer.Alive(); }
            void SetSprite(const SpriteFrame& frame) override {
                // A missing sprite is logged by the lookup (once) and leaves the previous one shown.
                if (const Sprite* sprite = Sprites::Get(frame.Path()); sprite && renderer)
                    renderer->SetSprite(sprite);
            }
            Color GetColor() const override { return renderer ? renderer->color : Color(); }
            void SetColor(const Color& color) override {
                if (renderer) renderer->color = color;
            }
            Ref<SpriteRenderer> renderer;
        };
        auto* renderer = object.GetComponent<SpriteRenderer>();
        if (!renderer) return nullptr;
        return std::make_unique<Target>(*renderer);
    };
}

}  // namespace engine::animation_detail
