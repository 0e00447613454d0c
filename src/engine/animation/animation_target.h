#pragma once
// What an animator drives on its object besides the transform: a renderer's sprite and colour.
//
// A renderer type becomes animatable by registering how to find it on an object and how to set its sprite
// and colour. The engine's SpriteRenderer is built in: frames are looked up with Sprites::Get.
//
//   AnimationTargets::RegisterComponent<Image>("ui image",
//       [](Image& i, const SpriteFrame& f) { i.sprite = Sprites::Get(f.Path()); },
//       [](const Image& i) { return i.color; }, [](Image& i, const Color& c) { i.color = c; });

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Object;

class AnimationTarget {
public:
    virtual ~AnimationTarget() = default;
    virtual bool Alive() const = 0;
    virtual void SetSprite(const SpriteFrame& frame) = 0;
    virtual Color GetColor() const = 0;
    virtual void SetColor(const Color& color) = 0;
};

class AnimationTargets {
public:
    using Finder = std::function<std::unique_ptr<AnimationTarget>(Object&)>;

    // Finders are asked in registration order; the first target found is driven. A kind registered again
    // replaces its finder.
    static void Register(const std::string& kind, Finder finder);
    static std::unique_ptr<AnimationTarget> Find(Object& object);

    template <typename T>
    static void RegisterComponent(const std::string& kind,
                                  std::function<void(T&, const SpriteFrame&)> setSprite,
                                  std::function<Color(const T&)> getColor,
                                  std::function<void(T&, const Color&)> setColor) {
        Register(kind, [=](Object& object) -> std::unique_ptr<AnimationTarget> {
            T* component = object.GetComponent<T>();
            if (!component) return nullptr;
            return std::make_unique<ComponentTarget<T>>(*component, setSprite, getColor, setColor);
        });
    }

private:
    template <typename T>
    struct ComponentTarget final : AnimationTarget {
        ComponentTarget(T& c, std::function<void(T&, const SpriteFrame&)> s, std::function<Color(const T&)> g,
                        std::function<void(T&, const Color&)> set)
            : component(c), setSprite(std::move(s)), getColor(std::move(g)), setColor(std::move(set)) {}
        bool Alive() const override { return component.Alive(); }
        void SetSprite(const SpriteFrame& frame) override {
            if (component) setSprite(*component, frame);
        }
        Color GetColor() const override { return component ? getColor(*component) : Color(); }
        void SetColor(const Color& color) override {
            if (component) setColor(*component, color);
        }
        Ref<T> component;
        std::function<void(T&, const SpriteFrame&)> setSprite;
        std::function<Color(const T&)> getColor;
        std::function<void(T&, const Color&)> setColor;
    };
};

}  // namespace engine
