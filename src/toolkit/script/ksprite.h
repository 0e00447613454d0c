#pragma once
// KSprite: a script on one sprite renderer and the animator beside it (fade, recolour, animate, move).
//
//     KSprite::New(medal).StartScriptAtElapsedTime().EndOthers().Opacity(1, 0.3f).Animation("Spin");

#include <string>

#include "toolkit/script/kobject_script.h"

namespace engine {
class SpriteRenderer;
class Animator;
}  // namespace engine

namespace KestradToolbox {

class KSprite : public KObjectScript<KSprite> {
public:
    class OpacityAction;
    class ColorAction;
    class AnimationIntAction;
    class AnimationTriggerAction;

    // Looks the animator on the renderer's object up once.
    KSprite(Passkey key, engine::SpriteRenderer& spriteRenderer);

    // "KSprite (name of the renderer's object)".
    std::string Name() const override;

    using KObjectScript::Move;
    using KObjectScript::MoveX;
    using KObjectScript::MoveXY;
    using KObjectScript::MoveY;
    using KObjectScript::MultiActions;
    // Alpha from its value when reached to `newOpacity`, linearly over `delay`; red, green and blue
    // untouched.
    KSprite& Opacity(float newOpacity, float delay);
    KSprite& Color(engine::Color to, float delay, Easing easingMethod = {});
    // Sets the animator's integer "AnimationIndex".
    KSprite& Animation(int index);
    KSprite& Animation(std::string trigger);
    // Calls `action` with the renderer when the script reaches this point.
    KSprite& Set(std::function<void(engine::SpriteRenderer&)> action);
    // Ends the scripts of the same renderer that started before this one.
    KSprite& EndOthers();

    engine::Object& TargetObject() const;

    const engine::Ref<engine::SpriteRenderer> spriteRenderer;
    const engine::Ref<engine::Animator> animator;  // empty when the object has none
};

}  // namespace KestradToolbox
