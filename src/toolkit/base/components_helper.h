#pragma once
// Component wiring: fields marked in a component's member declaration are filled from its object's
// hierarchy by one call, usually when the component awakes:
//
//     static void DeclareMembers(Members<PauseMenu>& m) {
//         m.Field("background", &PauseMenu::background).Child("Background")  // that object's component
//          .Field("panel", &PauseMenu::panel).Child("Panel")                  // an Object field: the object
//          .Field("label", &PauseMenu::label).Descendant()                    // first one below, active only
//          .Field("rect", &PauseMenu::rect).Self();                           // the one on the object itself
//     }
//     void Awake() override { Wire(*this); }
//
// A named child is searched among the object itself and all its descendants (inactive ones included),
// depth first in sibling order; a missing one is a logged error and leaves the field as it was.

#include <optional>
#include <string>

#include "toolkit/base/members.h"

// The child marker's data: the name of the object that fills the field (absent: the first component of the
// field's type on the object or its active descendants). Declared with Members::Child() / Descendant().
struct ChildComponentAttribute {
    std::optional<std::string> ChildName;
};

// The self marker: the field takes the component of its type on the object itself (Members::Self()).
struct SelfComponentAttribute {};

class ComponentsHelper {
public:
    // Fills the marked fields of `component` (found by its dynamic type when that type is registered) from
    // its object's hierarchy as it is now; calling again re-wires every marked field.
    template <typename C>
    static void SetFieldsFromComponentAttributes(C& component) {
        Wire(KestradToolbox::ObjectRef::Of(component), component.GetObject());
    }
    // The same for a reference to a component that lives on `object`.
    static void Wire(const KestradToolbox::ObjectRef& component, engine::Object& object);
};

// ComponentsHelper::SetFieldsFromComponentAttributes, shorter.
template <typename C>
void Wire(C& component) {
    ComponentsHelper::SetFieldsFromComponentAttributes(component);
}
