#pragma once
// What the object scripts (KGameObject, KSprite, KTextPro) share: the move and rotate actions on their
// target's scene object, and parallel blocks built from callbacks.
//
// Start values are captured when an action begins, so a step starts from wherever the target is when the
// script reaches it; an action ended before it began (KScriptEhanced::AddActionEndOthers) lands on its
// target value. An action whose target has been destroyed does nothing.

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "toolkit/script/kscript_ehanced.h"
#include "toolkit/tempo/easing.h"

namespace engine {
class Object;
}

namespace KestradToolbox {

class KScript::MoveGameObjectAction : public KScript::KScriptAction {
public:
    MoveGameObjectAction(engine::Object& object, engine::Vec3 to, bool localSpace, Easing easingMethod);
    void Begin() override;
    void Update(float progressRatio) override;

    engine::Ref<engine::Object> gameObject;
    engine::Vec3 to;
    bool localSpace;
    Easing easingMethod;  // empty: Linear::vector3Easing, chosen when it begins

private:
    std::optional<engine::Vec3> from_;  // unset until it begins
};

// Euler angles, interpolated as numbers: from 350 to 10 runs down through 180.
class KScript::RotateEulerGameObjectAction : public KScript::KScriptAction {
public:
    RotateEulerGameObjectAction(engine::Object& object, engine::Vec3 to, bool localSpace,
                                Easing easingMethod);
    void Begin() override;
    void Update(float progressRatio) override;

    engine::Ref<engine::Object> gameObject;
    engine::Vec3 to;  // degrees
    bool localSpace;
    Easing easingMethod;  // empty: Linear::vector3Easing

private:
    std::optional<engine::Vec3> from_;  // unset until it begins
};

// Moves x, y or both; the other coordinates are written back as they are found each frame.
class KScript::MoveXYGameObjectAction : public KScript::KScriptAction {
public:
    MoveXYGameObjectAction(engine::Object& object, std::optional<float> xTo, std::optional<float> yTo,
                           bool localSpace, Easing easingMethod);
    void Begin() override;
    void Update(float progressRatio) override;

    engine::Ref<engine::Object> gameObject;
    std::optional<float> xTo, yTo;
    bool localSpace;
    Easing easingMethod;  // empty: Linear::floatEasing

private:
    std::optional<float> xFrom_, yFrom_;  // set when it begins, for the coordinates it moves
};

// The steps of the object scripts. `delay` is the time over which the change happens. Each script class
// publishes the steps it has with using-declarations.
template <typename T>
class KObjectScript : public KScriptEhanced<T> {
protected:
    using Base = KScriptEhanced<T>;
    using Action = KScript::KScriptAction;
    explicit KObjectScript(KScript::Passkey key) : Base(key) {}

    T& Move(engine::Vec3 to, float delay, bool localSpace = true, Easing easingMethod = {}) {
        return Timed<KScript::MoveGameObjectAction>(delay, to, localSpace, std::move(easingMethod));
    }
    T& MoveX(float to, float delay, bool localSpace = true, Easing easingMethod = {}) {
        return Timed<KScript::MoveXYGameObjectAction>(delay, to, std::nullopt, localSpace,
                                                      std::move(easingMethod));
    }
    T& MoveY(float to, float delay, bool localSpace = true, Easing easingMethod = {}) {
        return Timed<KScript::MoveXYGameObjectAction>(delay, std::nullopt, to, localSpace,
                                                      std::move(easingMethod));
    }
    T& MoveXY(float xTo, float yTo, float delay, bool localSpace = true, Easing easingMethod = {}) {
        return Timed<KScript::MoveXYGameObjectAction>(delay, xTo, yTo, localSpace, std::move(easingMethod));
    }
    T& Rotate(engine::Vec3 to, float delay, bool localSpace = true, Easing easingMethod = {}) {
        return Timed<KScript::RotateEulerGameObjectAction>(delay, to, localSpace, std::move(easingMethod));
    }
    // One parallel block: each builder appends the steps of one branch; the block lasts as long as its
    // longest branch.
    T& MultiActions(std::vector<std::function<void(T&)>> actions) {
        this->StartMultiActionFlow();
        for (auto& build : actions) {
            this->NextMultiActionFlow();
            build(this->Self());
        }
        this->EndMultiActionFlow();
        return this->Self();
    }

    // Appends an action on the target's scene object, lasting `duration`.
    template <typename A, typename... Args>
    T& Timed(float duration, Args&&... args) {
        this->template Add<A>(this->Self().TargetObject(), std::forward<Args>(args)...).SetDuration(duration);
        return this->Self();
    }
};

}  // namespace KestradToolbox
