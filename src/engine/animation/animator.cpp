/*
 * Plays an animator controller on an object: it moves through states, fires clip events and writes
 * sprite, transform and colour. An engine system calls Advance once per frame on the animators
 * that are active and enabled. Advance takes the transitions already due, then moves
 * normalizedTime_ on, stopping at exit points found by ExitCrossing and firing the events in
 * between, and ends with ApplyPose. An event may destroy the animator or switch its state, so the
 * code holds a Ref to itself and compares cache_.generation, which Enter raises.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_events.h"
#include "engine/animation/animation_library.h"
#include "engine/animation/animation_target.h"
#include "engine/core/engine.h"

namespace engine {
namespace {

// Enough for a chain of exit-time states inside one frame, and a stop for controllers that ping-pong.
constexpr int kMaxTransitionsPerAdvance = 8;
// A step longer than this many passes of a clip fires the events of the last ones only.
constexpr long long kMaxPassesPerAdvance = 1000;

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

// Position within the current pass, from 0 up to but not including 1. Reversed playback can make
// the time negative, and floor still gives a place in the pass: -0.25 becomes 0.75, where
// truncating would leave -0.25.
double Fraction(double t) {
    return t - std::floor(t);
}

// Every animator of the running engine, advanced in its Animation phase in the order they were enabled.
class AnimationSystem {
public:
    explicit AnimationSystem(Engine& engine) : engine_(&engine) {}

    // Returns the current engine's system, making and registering it when there is none. The
    // callback given to AddSystem holds the shared_ptr and keeps the system alive; the static is
    // only a weak one. The engine comparison makes a new system when another engine has become
    // current.
    static std::shared_ptr<AnimationSystem> Current() {
        static std::weak_ptr<AnimationSystem> current;
        Engine& engine = Engine::Current();
        if (auto existing = current.lock(); existing && existing->engine_ == &engine) return existing;
        auto made = std::make_shared<AnimationSystem>(engine);
        current = made;
        engine.AddSystem(Phase::Animation, [made] { made->Run(); });
        return made;
    }

    void Add(Animator& animator) { animators_.emplace_back(animator); }

    void Run() {
        const Time& time = engine_->time;
        const size_t count = animators_.size();  // those enabled meanwhile start next frame
        // Walks by index because an Advance may enable another animator, and the Add that follows
        // can reallocate the vector.
        for (size_t i = 0; i < count; ++i) {
            Animator* animator = animators_[i].Get();
            if (!animator || !animator->IsActiveAndEnabled()) continue;
            animator->Advance(animator->updateMode == AnimatorUpdateMode::UnscaledTime
                                  ? time.unscaledDeltaTime
                                  : time.deltaTime);
        }
        // Disabled animators stay in the list, since OnEnable adds each one only once; just the
        // destroyed ones are dropped.
        std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
    }

private:
    Engine* engine_;
    std::vector<Ref<Animator>> animators_;
};

}  // namespace

Animator::Animator(std::string_view controllerName) {
    SetController(AnimationLibrary::Controller(controllerName));
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

// The copy takes over the settings, parameter values and place in the current state. cache_ is
// left out because it belongs to one animator: its registration flag, target and applied frame
// would be wrong for the copy.
Animator::Animator(const Animator& other)
    : Component(other),
      speed(other.speed),
      updateMode(other.updateMode),
      keepStateOnDisable(other.keepStateOnDisable),
      controller_(other.controller_),
      values_(other.values_),
      state_(other.state_),
      normalizedTime_(other.normalizedTime_) {}

Animator::~Animator() = default;

void Animator::OnEnable() {
    if (!cache_.registered) {
        AnimationSystem::Current()->Add(*this);
        cache_.registered = true;
    }
    EnsureState();
}

void Animator::OnDisable() {
    if (keepStateOnDisable || GetObject().ActiveInHierarchy()) return;
    // The object went inactive: it comes back as new.
    state_ = -1;
    normalizedTime_ = 0;
    ResetParameters();
    cache_.appliedFrame = -1;
}

// State -1 means that none is entered; EnsureState enters the default state on the next enable or
// Advance. Clearing the applied frame and clip makes the next pose set the sprite again.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    state_ = -1;
    normalizedTime_ = 0;
    ResetParameters();
    cache_.appliedFrame = -1;
    cache_.appliedClip = nullptr;
}

// values_ runs parallel to controller_->parameters, in the same order and size, so one index
// serves both. It must be rebuilt whenever the controller changes.
void Animator::ResetParameters() {
    values_.clear();
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters)
        values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
}

// ---------------------------------------------------------------- parameters

void Animator::Warn(const std::string& key, const std::string& message) const {
    // insert tells whether the key is new, so a problem met on every frame is logged once per key.
    if (cache_.warned.insert(key).second) Log::Warning("{}", message);
}

// Turns a name into an index into values_, or gives -1 after a warning when the controller or
// parameter is missing or the type differs. Setters then do nothing and getters return 0 or false.
// orTrigger also lets a trigger pass, which GetBool uses to read one that is still set.
int Animator::Parameter(std::string_view name, AnimatorParameterType type, bool orTrigger) const {
    const std::string objectName = Name();
    if (!controller_) {
        Warn("", fmt::format("Animator on '{}' has no controller (parameter '{}')", objectName, name));
        return -1;
    }
    const int index = controller_->FindParameter(name);
    if (index < 0) {
        Warn(std::string(name), fmt::format("Animator on '{}' (controller '{}') has no parameter '{}'",
                                            objectName, controller_->name, name));
        return -1;
    }
    const AnimatorParameterType actual = controller_->parameters[static_cast<size_t>(index)].type;
    if (actual != type && !(orTrigger && actual == AnimatorParameterType::Trigger)) {
        Warn(std::string(name),
             fmt::format("Animator on '{}': parameter '{}' of controller '{}' is a {}, not a {}", objectName,
                         name, controller_->name, TypeName(actual), TypeName(type)));
        return -1;
    }
    return index;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Parameter(name, AnimatorParameterType::Float); i >= 0)
        values_[static_cast<size_t>(i)].number = value;
}
float Animator::GetFloat(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Float);
    return i >= 0 ? values_[static_cast<size_t>(i)].number : 0;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = Parameter(name, AnimatorParameterType::Int); i >= 0)
        values_[static_cast<size_t>(i)].integer = value;
}
int Animator::GetInteger(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Int);
    return i >= 0 ? values_[static_cast<size_t>(i)].integer : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Parameter(name, AnimatorParameterType::Bool); i >= 0)
        values_[static_cast<size_t>(i)].flag = value;
}
bool Animator::GetBool(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Bool, true);
    return i >= 0 && values_[static_cast<size_t>(i)].flag;
}
void Animator::SetTrigger(std::string_view name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0)
        values_[static_cast<size_t>(i)].flag = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0)
        values_[static_cast<size_t>(i)].flag = false;
}
bool Animator::HasParameter(std::string_view name) const {
    return controller_ && controller_->FindParameter(name) >= 0;
}

// ---------------------------------------------------------------- states

void Animator::EnsureState() {
    if (controller_ && state_ < 0) Enter(controller_->defaultState, 0);
}

// Starts a state, also when it is the one already playing. Raising generation tells a running
// Advance or FireEvents that what it was playing has changed, and appliedFrame -1 makes ApplyPose
// set the sprite anew.
void Animator::Enter(int state, float normalizedTime) {
    state_ = state;
    normalizedTime_ = normalizedTime;
    ++cache_.generation;
    cache_.appliedFrame = -1;
    if (controller_->usesMirror) {
        Transform& t = GetTransform();
        Vec3 scale = t.LocalScale();
        // Only the sign of x changes: a mirrored state turns 2 or -2 into -2, an unmirrored one
        // into 2. Taking abs rather than negating keeps a second mirrored state from flipping the
        // object back.
        const float x = State().mirror ? -std::abs(scale.x) : std::abs(scale.x);
        if (x != scale.x) t.SetLocalScale({x, scale.y, scale.z});
    }
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    if (!controller_) {
        Warn("", fmt::format("Animator on '{}' has no controller (state '{}')", Name(), stateName));
        return;
    }
    const int state = controller_->FindState(stateName);
    if (state < 0) {
        Log::Error("Animator on '{}': controller '{}' has no state '{}'", Name(), controller_->name,
                   stateName);
        return;
    }
    Enter(state, normalizedTime);
    // When an event calls this, the pose waits for the end of the running Advance; otherwise it
    // shows at once.
    if (!cache_.advancing) ApplyPose();
}

AnimatorStateInfo Animator::CurrentStateInfo() const {
    if (!controller_) return {};
    const AnimatorState& s =
        controller_->states[static_cast<size_t>(std::max(state_, controller_->defaultState))];
    const bool entered = state_ >= 0;
    return {s.name, entered ? static_cast<float>(normalizedTime_) : 0.f, s.Length(), s.speed, s.loop};
}

// ---------------------------------------------------------------- transitions

bool Animator::Allowed(const AnimatorTransition& t) const {
    // Without this, an any-state transition whose conditions stay true would restart its own
    // target on each Advance.
    if (t.from == AnimatorTransition::kAnyState && t.to == state_ && !t.toSelf) return false;
    for (const AnimatorCondition& c : t.conditions) {
        const Value& v = values_[static_cast<size_t>(c.parameter)];
        const bool isInt =
            controller_->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Int;
        const float number = isInt ? static_cast<float>(v.integer) : v.number;
        bool holds = false;
        switch (c.mode) {
            case ConditionMode::If:
                holds = v.flag;
                break;
            case ConditionMode::IfNot:
                holds = !v.flag;
                break;
            case ConditionMode::Greater:
                holds = number > c.threshold;
                break;
            case ConditionMode::Less:
                holds = number < c.threshold;
                break;
            case ConditionMode::Equals:
                holds = v.integer == static_cast<int>(std::lround(c.threshold));
                break;
            case ConditionMode::NotEqual:
                holds = v.integer != static_cast<int>(std::lround(c.threshold));
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// With exit 0.75 on a looping state, time 3.8 passes because its fraction is 0.8, and 4.1 does
// not. An exit of 1 or more is compared with the whole time, so an exit of 2 needs two passes from
// time 0.
bool Animator::ExitReached(const AnimatorTransition& t) const {
    if (!t.exitTime) return true;
    const float exit = *t.exitTime;
    // Below 1 on a looping state: from that point of each pass to its end.
    if (State().loop && exit < 1) return Fraction(normalizedTime_) >= exit;
    return normalizedTime_ >= exit;
}

// Clears just the triggers this transition tests; others stay set for a later transition.
void Animator::Take(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions)
        if (controller_->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
            values_[static_cast<size_t>(c.parameter)].flag = false;
    Enter(t.to, t.offset);
}

// Follows transitions that are already due without using up time, as a state just entered may have
// one too. Any-state transitions come before the state's own, and the first match in list order
// wins. The cap ends the loop when states keep passing to each other.
void Animator::TakeImmediateTransitions() {
    for (int taken = 0; taken < kMaxTransitionsPerAdvance; ++taken) {
        const AnimatorTransition* chosen = nullptr;
        auto consider = [&](const std::vector<int>& list) {
            for (int index : list) {
                const AnimatorTransition& t = controller_->transitions[static_cast<size_t>(index)];
                if (Allowed(t) && ExitReached(t)) {
                    chosen = &t;
                    return;
                }
            }
        };
        consider(controller_->anyStateTransitions);
        if (!chosen) consider(State().transitions);
        if (!chosen) return;
        Take(*chosen);
    }
}

// Finds the earliest exit point after from and up to to, among allowed transitions with an exit
// time. It is written to at, which is left alone when the result is nullptr. On a tie the
// transition looked at first wins, any-state ones before the state's own.
const AnimatorTransition* Animator::ExitCrossing(double from, double to, double& at) const {
    const AnimatorTransition* earliest = nullptr;
    auto consider = [&](const std::vector<int>& list) {
        for (int index : list) {
            const AnimatorTransition& t = controller_->transitions[static_cast<size_t>(index)];
            if (!t.exitTime || !Allowed(t)) continue;
            // With exit 0.25 on a loop, from 2.1 gives floor(1.85) + 1 + 0.25 = 2.25, and from 2.5
            // gives 3.25. Starting exactly at 2.25 also gives 3.25, so the same point is not
            // crossed twice.
            const double exit = *t.exitTime;
            // The first exit point after `from`.
            const double point = State().loop && exit < 1 ? std::floor(from - exit) + 1 + exit : exit;
            if (point > from && point <= to && (!earliest || point < at)) {
                earliest = &t;
                at = point;
            }
        }
    };
    consider(controller_->anyStateTransitions);
    consider(State().transitions);
    return earliest;
}

// ---------------------------------------------------------------- time

void Animator::Advance(float seconds) {
    if (!controller_ || cache_.advancing) return;
    Ref<Animator> self = this;
    cache_.advancing = true;
    EnsureState();
    TakeImmediateTransitions();
    double remaining = static_cast<double>(seconds) * speed;  // in seconds of the state's clip at speed 1
    // One turn per state the step passes through. With a length of 0.5 s and speed 1 the rate is
    // 2, so 0.1 s from 0.9 aims at 1.1. An exit at 1.0 uses 0.05 s, and the other 0.05 s plays in
    // the next state. Time left after the last allowed turn is dropped.
    for (int i = 0; i < kMaxTransitionsPerAdvance && remaining != 0; ++i) {
        const AnimatorState& s = State();
        const double rate = s.speed / s.Length();  // normalized time per second
        const double from = normalizedTime_;
        const double to = from + remaining * rate;
        if (to == from) break;
        double at = 0;
        // Exit points are searched only when time runs forward; in reverse, transitions are taken
        // by TakeImmediateTransitions alone.
        const AnimatorTransition* crossing = to > from ? ExitCrossing(from, to, at) : nullptr;
        const double end = crossing ? at : to;
        const unsigned generation = cache_.generation;
        FireEvents(from, end);
        // self is tested first, because cache_ must not be read once an event has destroyed the
        // animator.
        if (!self || cache_.generation != generation) break;  // an event switched the state itself
        normalizedTime_ = end;
        if (!crossing) break;
        remaining -= (end - from) / rate;
        Take(*crossing);
        TakeImmediateTransitions();
    }
    if (self) {
        ApplyPose();
        cache_.advancing = false;
    }
}

void Animator::FireEvents(double from, double to) {
    const AnimatorState& s = State();
    const AnimationClip* clip = s.clip.get();
    if (!clip || clip->events.empty() || from == to) return;
    Ref<Animator> self = this;
    const unsigned generation = cache_.generation;
    // False once the event changed what is playing.
    auto fire = [&](const AnimationEvent& event) {
        Object& object = GetObject();
        if (AnimationEvents::Dispatch(object, event) == 0)
            Log::Error("Animation event '{}' of clip '{}' on '{}' has no receiver", event.name, clip->name,
                       object.name);
        return self && cache_.generation == generation;
    };
    // Events sit at k + time / length for each pass k; a looping state passes them once per loop.
    const double length = clip->length;
    // Forward steps cover [from, to), so an event at the very start of a state fires on its first
    // step. In a looping 1 s clip with an event at 0.1 s, a step from 0.9 to 1.2 tries pass 0 at
    // 0.1, which lies outside, and pass 1 at 1.1, which fires.
    if (to > from) {
        long long first = s.loop ? static_cast<long long>(std::floor(from)) : 0;
        const long long last = s.loop ? static_cast<long long>(std::floor(to)) : 0;
        first = std::max(first, last - kMaxPassesPerAdvance);
        for (long long k = first; k <= last; ++k)
            for (const AnimationEvent& event : clip->events) {
                const double point = static_cast<double>(k) + event.time / length;
                if (point >= from && point < to && !fire(event)) return;
            }
    } else {  // played backwards: (to, from], latest first
        const long long first = s.loop ? static_cast<long long>(std::floor(from)) : 0;
        long long last = s.loop ? static_cast<long long>(std::floor(to)) : 0;
        last = std::max(last, first - kMaxPassesPerAdvance);
        for (long long k = first; k >= last; --k)
            for (auto it = clip->events.rbegin(); it != clip->events.rend(); ++it) {
                const double point = static_cast<double>(k) + it->time / length;
                if (point > to && point <= from && !fire(*it)) return;
            }
    }
}

// ---------------------------------------------------------------- pose

AnimationTarget* Animator::Target() {
    // A null result is not final: the next call searches again, so a renderer added later is
    // picked up.
    if (!cache_.target || !cache_.target->Alive()) cache_.target = AnimationTargets::Find(GetObject());
    return cache_.target.get();
}

void Animator::ApplyPose() {
    if (!controller_ || state_ < 0) return;
    const AnimatorState& s = State();
    const AnimationClip* clip = s.clip.get();
    if (!clip) return;
    // A loop at 2.25 shows its pass at 0.25, which in a 0.8 s clip is 0.2 s. Without looping,
    // times above 1 hold the last instant, while normalizedTime_ itself keeps growing so that
    // exits beyond 1 can be reached.
    const double passes = s.loop ? Fraction(normalizedTime_) : std::clamp(normalizedTime_, 0.0, 1.0);
    const float seconds = static_cast<float>(passes * clip->length);

    if (!clip->frames.empty()) {
        const int frame = clip->FrameIndexAt(seconds);
        // The sprite is set only on a change. The frame is recorded only once a target has taken
        // it, so without a renderer the next pose tries again.
        if (frame != cache_.appliedFrame || clip != cache_.appliedClip) {
            if (AnimationTarget* target = Target()) {
                target->SetSprite(clip->frames[static_cast<size_t>(frame)]);
                cache_.appliedFrame = frame;
                cache_.appliedClip = clip;
            } else {
                Warn("#target",
                     fmt::format("Animator on '{}' plays sprite clip '{}' but its object has no animatable "
                                 "renderer",
                                 Name(), clip->name));
            }
        }
    }
    if (clip->curves.empty()) return;
    Transform& t = GetTransform();
    for (const AnimationCurve& curve : clip->curves) {
        switch (curve.property) {
            case AnimatedProperty::Position: {
                Vec3 v = t.LocalPosition();
                // Sample writes into a copy of the current value, so components it leaves alone
                // keep what the object has, and an unchanged result skips the setter.
                curve.Sample(seconds, std::span<float>(&v.x, 3));
                if (v != t.LocalPosition()) t.SetLocalPosition(v);
                break;
            }
            case AnimatedProperty::Scale: {
                Vec3 v = t.LocalScale();
                curve.Sample(seconds, std::span<float>(&v.x, 3));
                // The curve may have written x with its own sign, so the state's mirroring is put
                // back before the value is applied.
                if (controller_->usesMirror) v.x = s.mirror ? -std::abs(v.x) : std::abs(v.x);
                if (v != t.LocalScale()) t.SetLocalScale(v);
                break;
            }
            case AnimatedProperty::Rotation: {
                Vec3 v = t.LocalEulerAngles();
                const Vec3 before = v;
                curve.Sample(seconds, std::span<float>(&v.x, 3));
                if (v != before) t.SetLocalEulerAngles(v);
                break;
            }
            case AnimatedProperty::Color: {
                AnimationTarget* target = Target();
                if (!target) {
                    Warn("#target",
                         fmt::format("Animator on '{}' plays colour clip '{}' but its object has no "
                                     "animatable renderer",
                                     Name(), clip->name));
                    break;
                }
                Color c = target->GetColor();
                curve.Sample(seconds, std::span<float>(&c.r, 4));
                // Unlike the transform cases, the colour is set on each pose, even when it is
                // unchanged.
                target->SetColor(c);
                break;
            }
        }
    }
}

}  // namespace engine
