/*
 * Fills a component's marked fields by walking the wiring list of its member declaration. Each
 * entry gives the field's address, and its kind decides which object is handed to the entry's
 * assign function: a named one, the first active one with a match, or the component's own.
 */
#include "toolkit/base/components_helper.h"

#include "engine/core/log.h"

namespace {

// The object itself, then every descendant depth first, each child followed by its whole subtree.
void ListHierarchy(engine::Object& object, std::vector<engine::Object*>& out) {
    out.push_back(&object);
    for (engine::Object* child : object.Children()) ListHierarchy(*child, out);
}

// The first object, from `object` itself down through its active descendants, that `has` accepts.
engine::Object* FirstActive(engine::Object& object, bool (*has)(engine::Object&), bool isRoot) {
    // The root is exempt from the active test, so wiring also works on an inactive object. An
    // inactive descendant hides its whole subtree.
    if (!isRoot && !object.ActiveSelf()) return nullptr;
    if (has(object)) return &object;
    for (engine::Object* child : object.Children())
        if (engine::Object* found = FirstActive(*child, has, false)) return found;
    return nullptr;
}

}  // namespace

void ComponentsHelper::Wire(const KestradToolbox::ObjectRef& component, engine::Object& object) {
    if (component.IsNull() || !component.members) return;
    std::vector<engine::Object*> hierarchy;
    ListHierarchy(object, hierarchy);
    for (const KestradToolbox::WireInfo& wire : component.members->wiring) {
        void* field = wire.field(component.pointer);
        switch (wire.kind) {
            case KestradToolbox::WireKind::Child: {
                engine::Object* found = nullptr;
                for (engine::Object* o : hierarchy)
                    if (o->name == wire.childName) {
                        // When several objects share the name, the first in depth-first order
                        // wins.
                        found = o;
                        break;
                    }
                if (!found) {
                    engine::Log::Error("Field {} has a reference to a child named \"{}\" that doesn't exist.",
                                       wire.fieldName, wire.childName);
                    // Goes on to the next wiring entry, so one missing child doesn't stop the
                    // remaining fields.
                    continue;
                }
                wire.assign(field, found);
                break;
            }
            case KestradToolbox::WireKind::Descendant:
                // Passes null when nothing matches, unlike a missing named child, which skips the
                // assignment.
                wire.assign(field, FirstActive(object, wire.has, true));
                break;
            case KestradToolbox::WireKind::Self:
                wire.assign(field, &object);
                break;
        }
    }
}
