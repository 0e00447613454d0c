/*
 * Turns chained calls on a sprite script into steps: each builder call adds an action to the
 * script and returns the script itself. Fades read their starting value in Begin, when the script
 * reaches them, so a step continues from whatever the earlier ones left on the sprite. The actions
 * hold references of their own and test them at every use, because the sprite may be destroyed
 * while the script is still waiting. Animator steps do their whole work in Begin and last no time.
 */
#include "toolkit/script/ksprite.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"

namespace KestradToolbox {

class KSprite::OpacityAction : public KScript::KScriptAction {
public:
    OpacityAction(engine::SpriteRenderer& renderer, float newOpacity_)
        : spriteRenderer(renderer), newOpacity(newOpacity_) {}
    // Reads the alpha here rather than in the constructor: when the script is built, earlier steps
    // have not yet changed it.
    void Begin() override {
        if (spriteRenderer) startOpacity_ = spriteRenderer->color.a;
    }
    // Interpolates from the captured alpha: from 0.2 to 1, a ratio of 0.5 gives 0.2 + 0.8 * 0.5 =
    // 0.6. With no captured start the alpha goes straight to the target.
    void Update(float progressRatio) override {
        if (spriteRenderer)
            spriteRenderer->color.a =
                startOpacity_ ? *startOpacity_ + (newOpacity - *startOpacity_) * progressRatio : newOpacity;
    }
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float newOpacity;

private:
    std::optional<float> startOpacity_;  // unset until it begins
};

class KSprite::ColorAction : public KScript::KScriptAction {
public:
    ColorAction(engine::SpriteRenderer& renderer, engine::Color to_, Easing easingMethod_)
        : spriteRenderer(renderer), to(to_), easingMethod(std::move(easingMethod_)) {}
    void Begin() override {
        if (!spriteRenderer) return;
        from_ = spriteRenderer->color;
        // The default is filled in only after from_ is set, so whenever Update finds a start
        // colour it also has an easing to call.
        if (!easingMethod) easingMethod = Linear::colorEasing;
    }
    // Replaces the whole colour, alpha included, so it overwrites an Opacity step that runs at the
    // same time.
    void Update(float progressRatio) override {
        if (spriteRenderer)
            spriteRenderer->color = from_ ? easingMethod(*from_, to, progressRatio).As<engine::Color>() : to;
    }
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Color to;
    Easing easingMethod;  // empty: Linear::colorEasing

private:
    std::optional<engine::Color> from_;  // unset until it begins
};

namespace {
// The animator steps name the sprite when it has no animator to drive.
engine::Animator* AnimatorOf(const engine::Ref<engine::Animator>& animator,
                             const engine::Ref<engine::SpriteRenderer>& renderer, const char* step) {
    // Callers must accept nullptr: the step then does nothing and the script goes on. If the
    // renderer is gone as well there is no object left to name, and no warning is logged.
    if (animator) return animator.Get();
    if (renderer)
        engine::Log::Warning("KSprite ({}): no animator for its {} step", renderer->GetObject().name, step);
    return nullptr;
}
}  // namespace

class KSprite::AnimationIntAction : public KScript::KScriptAction {
public:
    AnimationIntAction(int value_, engine::Ref<engine::Animator> animator_,
                       engine::Ref<engine::SpriteRenderer> r)
        : value(value_), animator(std::move(animator_)), renderer_(std::move(r)) {
        // An instant step: Begin does the work and there is nothing to interpolate.
        SetDuration(0.f);
    }
    void Begin() override {
        if (auto* a = AnimatorOf(animator, renderer_, "Animation(index)"))
            a->SetInteger("AnimationIndex", value);
    }
    int value;
    engine::Ref<engine::Animator> animator;

private:
    // Kept only to name the sprite in the warning.
    engine::Ref<engine::SpriteRenderer> renderer_;
};

class KSprite::AnimationTriggerAction : public KScript::KScriptAction {
public:
    AnimationTriggerAction(std::string trigger_, engine::Ref<engine::Animator> animator_,
                           engine::Ref<engine::SpriteRenderer> r)
        : trigger(std::move(trigger_)), animator(std::move(animator_)), renderer_(std::move(r)) {
        SetDuration(0.f);
    }
    void Begin() override {
        if (auto* a = AnimatorOf(animator, renderer_, "Animation(trigger)")) a->SetTrigger(trigger);
    }
    std::string trigger;
    engine::Ref<engine::Animator> animator;

private:
    engine::Ref<engine::SpriteRenderer> renderer_;
};

// The animator is looked up at construction and the member is const, so one added to the object
// later is not seen by this script.
KSprite::KSprite(Passkey key, engine::SpriteRenderer& renderer)
    : KObjectScript(key), spriteRenderer(renderer), animator(renderer.GetComponent<engine::Animator>()) {}

// Can still be called once the renderer is gone; the name then ends in "(destroyed)".
std::string KSprite::Name() const {
    return KScript::Name() + " (" +
           (spriteRenderer ? spriteRenderer->GetObject().name : std::string("destroyed")) + ")";
}

// Needs a living renderer, unlike Name.
engine::Object& KSprite::TargetObject() const {
    return spriteRenderer->GetObject();
}

// The renderer must be alive while the script is being built, since it is dereferenced here. The
// delay is the length of the fade, not a wait before it.
KSprite& KSprite::Opacity(float newOpacity, float delay) {
    Add<OpacityAction>(*spriteRenderer, newOpacity).SetDuration(delay);
    return *this;
}

KSprite& KSprite::Color(engine::Color to, float delay, Easing easingMethod) {
    Add<ColorAction>(*spriteRenderer, to, std::move(easingMethod)).SetDuration(delay);
    return *this;
}

KSprite& KSprite::Animation(int index) {
    Add<AnimationIntAction>(index, animator, spriteRenderer);
    return *this;
}

KSprite& KSprite::Animation(std::string trigger) {
    Add<AnimationTriggerAction>(std::move(trigger), animator, spriteRenderer);
    return *this;
}

// The lambda holds its own reference to the renderer, so a sprite destroyed before this point
// skips the action.
KSprite& KSprite::Set(std::function<void(engine::SpriteRenderer&)> action) {
    return NextMethod([target = spriteRenderer, action = std::move(action)] {
        if (target) action(*target);
    });
}

// Compares renderers, not objects or names: scripts on a different renderer are not matched.
KSprite& KSprite::EndOthers() {
    AddActionEndOthers<KSprite>([this](KSprite& other) { return other.spriteRenderer == spriteRenderer; });
    return *this;
}

}  // namespace KestradToolbox
