#pragma once
// Tempo: the scene's value tweens and delayed calls, in seconds.
//
// A value tween moves one member of a target (a field, a property or a dotted path such as "color.a" or
// "transform.localPosition.y") from a start value to an end value over a length, after an optional delay,
// through an easing. A delayed call runs a method of a target, named by text, after a delay. Both advance
// once a frame, in registration order, unless the service is paused; with useUnscaledTime they follow the
// unscaled frame time, so menus keep moving while the game's time scale is 0.
//
//     auto& tempo = Tempo::Instance();
//     tempo.Value(sprite, "color.a", 0.f, 0.3f);                      // fade out over 0.3 s
//     tempo.Value(bar, "HealthPercentage", 0.f, 1.f, 2.f, Power(2).floatEasing, 0.5f);
//     tempo.Method(loader, "LoadNextScene", 1.5f);
//
// A path is resolved once, when it is registered (a call's method when it is first due), and then walked
// without parsing; tweens of one target type and path share one resolved path, and a tween eased by one of
// Linear's easings writes its values without boxing them. An entry whose target is absent or destroyed, or
// whose member raises a failure of its own, is dropped without a message; other failures (a missing member or
// method, a value the member cannot take) reach the caller: registration throws, and the frame step throws
// and leaves the entries after the failing one for the next frame.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "toolkit/base/members.h"
#include "toolkit/tempo/easing.h"

namespace KestradToolbox {

// One value tween.
class ValueTempo {
public:
    // Starts at once: without `from`, the member's current value is the start value.
    ValueTempo(ObjectRef source, std::string path, std::optional<KestradToolbox::Value> from,
               KestradToolbox::Value to, float length, Easing easing = {}, float delay = 0);

    const ObjectRef& Source() const { return source; }
    const std::string& Path() const { return path; }
    // 1 for a length of 0.
    float Progress() const { return length == 0 ? 1.f : count / length; }
    // A zero-length tween still waiting for its delay has not finished: it writes its end value first.
    bool IsFinished() const { return hasBegun && count >= length; }

    // Advances by `elapsedTime` seconds and writes the value.
    void Update(float elapsedTime);
    // Writes easing(from, to, progress) at the path.
    void SetValue();
    // Writes `to` itself (not through the easing) and ends the tween.
    void SetToEnd();

    Easing easing;
    bool hasBegun = false;
    float count = 0;   // seconds run since the tween began, 0..length
    float delay = 0;   // seconds still to wait
    float length = 0;  // seconds
    ObjectRef source;
    std::string path;
    KestradToolbox::Value from;
    KestradToolbox::Value to;

private:
    const MemberPath& Resolved();
    // Writes a linear easing's value without boxing it; false, having done nothing, when the tween no
    // longer fits that (its easing or values changed, or the path does not take the type directly).
    bool SetLinear(const MemberPath& resolved, float progress);
    std::shared_ptr<const MemberPath> resolved_;  // shared by every tween of that type and path
    struct LinearForm;
    const LinearForm* linear_ = nullptr;  // the easing of Linear the tween was built with, if it was
};

// One delayed call.
class MethodTempo {
public:
    MethodTempo(ObjectRef source, std::string path, std::vector<KestradToolbox::Value> parameters,
                float delay);

    const ObjectRef& Source() const { return source; }
    const std::string& Path() const { return path; }
    bool IsFinished() const { return count == delay; }

    // Waits `elapsedTime` more seconds; calls the method in the step its wait is over.
    void Update(float elapsedTime);
    // Calls now and marks the call executed.
    void TryExecute();

    float count = 0;  // seconds waited
    float delay = 0;  // seconds to wait; a negative delay never runs out
    ObjectRef source;
    std::string path;  // a method name, or a dotted path ending in one
    std::vector<KestradToolbox::Value> parameters;
    bool executed = false;

private:
    std::optional<MemberPath> resolved_;
};

class Tempo : public engine::Component {
public:
    using Easing = KestradToolbox::Easing;

    Tempo() = default;
    // A copy (a cloned object) has the same settings and nothing pending.
    Tempo(const Tempo& other)
        : engine::Component(other), pause(other.pause), useUnscaledTime(other.useUnscaledTime) {}

    // The current scene's service (created as the object "Tempo" when the scene has none).
    static Tempo& Instance();

    bool pause = false;  // while true nothing advances; registering and cancelling still work
    bool useUnscaledTime = false;

    // Registers a tween from the member's current value (or from `from`) to `to` over `length` seconds.
    // Without an easing the linear one of the start value's type is used (bool, int, float, double, Vec2,
    // Vec3, Color). With deleteDuplicate, the tweens of the same target and path are cancelled first.
    template <typename S, typename T>
    void Value(S&& source, std::string_view path, const T& to, float length, Easing easing = {},
               float delay = 0, bool deleteDuplicate = false) {
        AddValue(Target(source), path, std::nullopt, KestradToolbox::Value::From(to), length,
                 std::move(easing), delay, deleteDuplicate);
    }
    template <typename S, typename T>
    void Value(S&& source, std::string_view path, const T& from, const T& to, float length,
               Easing easing = {}, float delay = 0, bool deleteDuplicate = false) {
        AddValue(Target(source), path, KestradToolbox::Value::From(from), KestradToolbox::Value::From(to),
                 length, std::move(easing), delay, deleteDuplicate);
    }

    // Registers a call of the method at `path` on `source` after `delay` seconds. Nothing is looked up now.
    template <typename S>
    void Method(S&& source, std::string_view path, float delay = 0,
                std::vector<KestradToolbox::Value> parameters = {}) {
        AddMethod(Target(source), path, delay, std::move(parameters));
    }

    // Removes the tweens of that very target and path; with setToEnd their end values are written first.
    template <typename S>
    void CancelValue(S&& source, std::string_view path, bool setToEnd = false) {
        CancelValues(Target(source), &path, setToEnd);
    }
    // Removes the calls of that very target and path; with executeMethods they are called now first.
    template <typename S>
    void CancelMethod(S&& source, std::string_view path, bool executeMethods = false) {
        CancelMethods(Target(source), &path, executeMethods);
    }
    // Every tween, then every call, of that target.
    template <typename S>
    void CancelAllFor(S&& source, bool setValuesToEnd = false, bool executeMethods = false) {
        const ObjectRef target = Target(source);
        CancelValues(target, nullptr, setValuesToEnd);
        CancelMethods(target, nullptr, executeMethods);
    }
    // Every tween, then every call.
    void CancelEverything(bool setValuesToEnd = false, bool executeMethods = false);

    int ValueCount() const;
    int MethodCount() const;

    // A target given as an object, a pointer, a Ref or an ObjectRef.
    template <typename S>
    static ObjectRef Target(S&& source) {
        using D = std::remove_cvref_t<S>;
        if constexpr (std::is_same_v<D, ObjectRef>)
            return source;
        else if constexpr (detail::IsRef<D>::value)
            return ObjectRef::Of(source.Get());
        else if constexpr (std::is_pointer_v<D>)
            return ObjectRef::Of(source);
        else
            return ObjectRef::Of(source);
    }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // The live lists keep their order; a removed entry is only flagged while a pass may still hold it, and
    // the lists are compacted once no pass runs.
    template <typename E>
    struct Entry {
        std::unique_ptr<E> tempo;
        bool removed = false;
    };

    void AddValue(ObjectRef source, std::string_view path, std::optional<KestradToolbox::Value> from,
                  KestradToolbox::Value to, float length, Easing easing, float delay, bool deleteDuplicate);
    void AddMethod(ObjectRef source, std::string_view path, float delay,
                   std::vector<KestradToolbox::Value> parameters);
    void CancelValues(const ObjectRef& source, const std::string_view* path, bool setToEnd);
    void CancelMethods(const ObjectRef& source, const std::string_view* path, bool execute);
    void Compact();

    // Held while a pass or a cancel walks the lists: they are compacted when the outermost walk ends.
    class Walk {
    public:
        explicit Walk(Tempo& tempo);
        ~Walk();

    private:
        Tempo& tempo_;
    };
    float Elapsed() const;

    std::vector<Entry<MethodTempo>> calls_;
    std::vector<Entry<ValueTempo>> values_;
    int walking_ = 0;  // passes and cancel walks under way
};

}  // namespace KestradToolbox
