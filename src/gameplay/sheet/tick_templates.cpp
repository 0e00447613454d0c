/*
 * Looks a template name up among the registered builders first and then in a fixed built-in table,
 * and runs the builder it finds on a new inactive child of the given parent. The registered
 * builders live in one map shared by Register and Build, so a registration affects only the builds
 * that come after it. The built-in builders at the end fill that fixed table, and a registered
 * builder can call them directly to get the standard parts before adding its own.
 */
#include "gameplay/sheet/tick_templates.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/sheet/tick_button_behaviour.h"
#include "gameplay/sheet/tick_trigger_behaviour.h"
#include "gameplay/sheet/validation_effect.h"
#include "toolkit/base/animation_util.h"
#include "toolkit/base/util.h"

namespace {

// The map is created on the first call, so a Register made while other globals are still being
// initialised finds it ready.
std::map<std::string, TickTemplates::Builder, std::less<>>& Builders() {
    static std::map<std::string, TickTemplates::Builder, std::less<>> builders;
    return builders;
}

const TickTemplates::Builder* BuiltIn(const std::string& name) {
    static const std::map<std::string, TickTemplates::Builder, std::less<>> builtIn = {
        {Util::Prefabs::TickButton, &TickTemplates::BuildTickButton},
        {Util::Prefabs::TickTrigger, &TickTemplates::BuildTickTrigger},
        {Util::Prefabs::TickBurst, &TickTemplates::BuildTickBurst},
        {Util::Prefabs::ValidationEffect, &TickTemplates::BuildValidationEffect},
    };
    const auto it = builtIn.find(name);
    return it == builtIn.end() ? nullptr : &it->second;
}

}  // namespace

void TickTemplates::Register(const std::string& name, Builder builder) {
    // An empty function is erased rather than stored: a stored one would hide the built-in builder
    // and throw when Build called it.
    if (builder)
        Builders()[name] = std::move(builder);
    else
        Builders().erase(name);
}

engine::Object* TickTemplates::Build(const std::string& name, engine::Object& parent) {
    const Builder* builder = nullptr;
    if (const auto it = Builders().find(name); it != Builders().end())
        builder = &it->second;
    else
        builder = BuiltIn(name);
    // Tested before the child is created, so an unknown name leaves the parent unchanged.
    if (!builder) {
        engine::Log::Error("Template \"{}\" not found", name);
        return nullptr;
    }
    engine::Object& object = parent.Child(name);
    object.SetActive(false);  // a model: only its clones play
    (*builder)(object);
    return &object;
}

void TickTemplates::BuildTickButton(engine::Object& object) {
    engine::Object& frame = object.Child("ButtonContainer");
    frame.Child("ButtonLeft").AddComponent<engine::SpriteRenderer>();
    frame.Child("ButtonLine").AddComponent<engine::SpriteRenderer>();
    frame.Child("ButtonRight").AddComponent<engine::SpriteRenderer>();
    object.Child("Sprite Key").AddComponent<engine::SpriteRenderer>();
    object.AddComponent<TickButtonBehaviour>();
}

void TickTemplates::BuildTickTrigger(engine::Object& object) {
    object.AddComponent<engine::SpriteRenderer>();
    object.AddComponent<TickTriggerBehaviour>();
}

void TickTemplates::BuildTickBurst(engine::Object& object) {
    object.AddComponent<engine::SpriteRenderer>();
    object.AddComponent<AnimationUtil>();
}

void TickTemplates::BuildValidationEffect(engine::Object& object) {
    object.AddComponent<engine::SpriteRenderer>();
    object.AddComponent<ValidationEffect>();
}
