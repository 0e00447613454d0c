#pragma once
// Animation events call methods by name on the components of the animator's object.
//
// A class makes a method callable from animations once, beside the class (for example in a start-up hook):
//
//   AnimationEvents::Register("StartShaking", &TeamMember::StartShaking);    // void()
//   AnimationEvents::Register("TriggerSound", &NamedSoundTrigger::TriggerSound);  // takes the event's string
//
// When a clip reaches an event, every component of the object whose class (or a base) registered that name
// is called: with nothing, the event's string, int, float, or the whole event, as the method takes.
// Registering a name again for the same class replaces the method. Components are called whether enabled
// or not; the animator itself only runs on active objects.

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/animation/animation_clip.h"
#include "engine/core/component.h"

namespace engine {

class Object;

class AnimationEvents {
public:
    template <typename T>
    static void Register(std::string name, void (T::*method)()) {
        Add<T>(std::move(name), [method](T& t, const AnimationEvent&) { (t.*method)(); });
    }
    template <typename T>
    static void Register(std::string name, void (T::*method)(const std::string&)) {
        Add<T>(std::move(name), [method](T& t, const AnimationEvent& e) { (t.*method)(e.stringParameter); });
    }
    template <typename T>
    static void Register(std::string name, void (T::*method)(std::string)) {
        Add<T>(std::move(name), [method](T& t, const AnimationEvent& e) { (t.*method)(e.stringParameter); });
    }
    template <typename T>
    static void Register(std::string name, void (T::*method)(int)) {
        Add<T>(std::move(name), [method](T& t, const AnimationEvent& e) { (t.*method)(e.intParameter); });
    }
    template <typename T>
    static void Register(std::string name, void (T::*method)(float)) {
        Add<T>(std::move(name), [method](T& t, const AnimationEvent& e) { (t.*method)(e.floatParameter); });
    }
    template <typename T>
    static void Register(std::string name, void (T::*method)(const AnimationEvent&)) {
        Add<T>(std::move(name), [method](T& t, const AnimationEvent& e) { (t.*method)(e); });
    }

    // Calls the event's method on the object's components; returns how many were called. What a method
    // throws is logged and the others still run.
    static int Dispatch(Object& object, const AnimationEvent& event);

private:
    // False when the component is not of the registering class.
    using Call = std::function<bool(Component&, const AnimationEvent&)>;

    template <typename T>
    static void Add(std::string name, std::function<void(T&, const AnimationEvent&)> call) {
        static_assert(std::is_base_of_v<Component, T>, "animation events call components");
        AddCall(std::move(name), typeid(T), [call = std::move(call)](Component& c, const AnimationEvent& e) {
            auto* t = dynamic_cast<T*>(&c);
            if (!t) return false;
            call(*t, e);
            return true;
        });
    }
    static void AddCall(std::string name, std::type_index type, Call call);
};

}  // namespace engine
