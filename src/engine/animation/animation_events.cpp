/*
 * Keeps a table from event name to the methods registered under it, and calls them on the
 * components of an object. AddCall fills the table with one entry per class, and Dispatch offers
 * the event to those entries in registration order for each component. Dispatch works on a copy of
 * the entries and on references to the components, because a called method may change either.
 */
#include "engine/animation/animation_events.h"

#include <map>
#include <vector>

#include "engine/core/engine.h"

namespace engine {
namespace {

struct Entry {
    std::type_index type;
    std::function<bool(Component&, const AnimationEvent&)> call;
};

std::map<std::string, std::vector<Entry>, std::less<>>& Registry() {
    static std::map<std::string, std::vector<Entry>, std::less<>> registry;
    return registry;
}

}  // namespace

void AnimationEvents::AddCall(std::string name, std::type_index type, Call call) {
    auto& entries = Registry()[std::move(name)];
    for (Entry& entry : entries)
        if (entry.type == type) {
            entry.call = std::move(call);
            return;
        }
    entries.push_back({type, std::move(call)});
}

int AnimationEvents::Dispatch(Object& object, const AnimationEvent& event) {
    auto it = Registry().find(event.name);
    if (it == Registry().end()) return 0;
    const std::vector<Entry> entries = it->second;  // a method may register more
    std::vector<Ref<Component>> components;
    for (auto& c : object.Components()) components.emplace_back(c.get());
    int called = 0;
    for (auto& ref : components) {
        Component* component = ref.Get();
        // An earlier call may have destroyed this component or begun destroying its object, so
        // both are checked just before the call.
        if (!component || component->GetObject().IsDestroying()) continue;
        // One call per component: the first class that takes it.
        for (const Entry& entry : entries) {
            bool took = false;
            Engine::Guarded("animation event", [&] { took = entry.call(*component, event); });
            if (took) {
                ++called;
                break;
            }
        }
    }
    return called;
}

}  // namespace engine
