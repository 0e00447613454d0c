#pragma once
// The packaged templates of the sheet runtime, by name: "TickButton", "TickTrigger", "TickBurst" and
// "ValidationEffect" (Util::Prefabs). A builder fills an empty object with the template's children and
// components; the sheet runtime builds each template once and clones it into its pools.
//
// The built-in builders give each template its parts and behaviour without art. The game's scenes dress
// them by registering builders of their own under the same names, which usually call the built-in one first
// and then set sprites, materials and animators. What binds is only: the view components and the part names
// of TickButton, a sprite renderer on TickTrigger and ValidationEffect, the popup's animator integer
// "Status" and boolean "Multicolor", the burst's animator integer "BurstType", and the burst's AnimationUtil
// (its animation frees it with the event "FreeGameObject").

#include <functional>
#include <string>

namespace engine {
class Object;
}

class TickTemplates {
public:
    using Builder = std::function<void(engine::Object& object)>;

    // Replaces the builder of that name (an empty builder puts the built-in one back).
    static void Register(const std::string& name, Builder builder);
    // A new inactive child of `parent` named after the template, built by its builder; nullptr, with a
    // logged error naming it, when the name is no template's.
    static engine::Object* Build(const std::string& name, engine::Object& parent);

    // The built-in builders.
    static void BuildTickButton(engine::Object& object);
    static void BuildTickTrigger(engine::Object& object);
    static void BuildTickBurst(engine::Object& object);
    static void BuildValidationEffect(engine::Object& object);
};
