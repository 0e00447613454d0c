#pragma once
// The Animator component: runs an animator controller (animator_controller.h) on its object.
//
// Every frame, in the engine's Animation phase (after Update and routines, before LateUpdate), each enabled
// animator on an active object advances by the frame's scaled time (or unscaled, see updateMode) times
// `speed` times its state's speed: it takes the transitions whose conditions hold, fires the events its
// clip passes, and writes the pose: the sprite frame and colour through the object's AnimationTarget
// (animation_target.h), position, scale and rotation on the transform. A large step fires each event once
// per pass it crosses, and an exit-time transition reached inside a step leaves the rest of the step to the
// next state. Events are dispatched through AnimationEvents (animation_events.h).
//
// Deactivating the object resets the state machine and the parameters to the controller's defaults
// (unless keepStateOnDisable); disabling the component only pauses it.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"

namespace engine {

class AnimationTarget;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;  // completed passes plus the fraction of the current one
    float length = 0;          // seconds of one pass at speed 1
    float speed = 1;           // the state's own speed
    bool loop = true;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

class Animator : public Component {
public:
    Animator() = default;
    // Looks the controller up in AnimationLibrary.
    explicit Animator(std::string_view controllerName);
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    // Copies the controller, state and parameters; the copy finds its own renderer.
    Animator(const Animator& other);
    ~Animator() override;

    float speed = 1;  // multiplies every state's speed; 0 freezes (no time passes, no event fires)
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepStateOnDisable = false;

    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
    // Starts over in the default state with default parameters.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    // Unknown names and wrong types are logged once per name and otherwise ignored (getters give 0/false).
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;  // also reads a trigger
    // Stays set until a transition that tests it is taken, or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;

    // Switches to a state now (no transition), at a normalized time; the pose follows at once.
    void Play(std::string_view stateName, float normalizedTime = 0);
    AnimatorStateInfo CurrentStateInfo() const;

    // Advances by `seconds` of game time now; what the Animation phase calls each frame.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Value {
        float number = 0;
        int integer = 0;
        bool flag = false;
    };
    // What belongs to this instance only; a copy starts without.
    struct Cache {
        std::unique_ptr<AnimationTarget> target;
        std::set<std::string, std::less<>> warned;
        const AnimationClip* appliedClip = nullptr;
        int appliedFrame = -1;
        unsigned generation = 0;  // changes whenever a state is entered
        bool registered = false;
        bool advancing = false;
    };

    const AnimatorState& State() const { return controller_->states[static_cast<size_t>(state_)]; }
    int Parameter(std::string_view name, AnimatorParameterType type, bool orTrigger = false) const;
    void Warn(const std::string& key, const std::string& message) const;
    void ResetParameters();
    void EnsureState();
    void Enter(int state, float normalizedTime);
    bool Allowed(const AnimatorTransition& transition) const;
    bool ExitReached(const AnimatorTransition& transition) const;
    void Take(const AnimatorTransition& transition);
    void TakeImmediateTransitions();
    const AnimatorTransition* ExitCrossing(double from, double to, double& at) const;
    void FireEvents(double from, double to);
    void ApplyPose();
    AnimationTarget* Target();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;
    int state_ = -1;  // none yet: the default state is entered on first use
    double normalizedTime_ = 0;
    mutable Cache cache_;  // mutable: getters note the warnings they gave
};

}  // namespace engine
