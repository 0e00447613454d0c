/*
 * Builds an immutable controller from JSON text, replacing parameter and state names with vector
 * indices. Parse reads parameters, own clips, states, the default state and then transitions,
 * because each step looks up names that earlier steps stored. The helpers report bad content by
 * throwing ParseError, and the JSON library throws its own exceptions for wrong types; Parse
 * catches both, logs them with the controller's name and returns nullptr, so a caller never
 * receives a half-built controller.
 */
#include "engine/animation/animator_controller.h"

#include <cstdlib>
#include <map>

#include "engine/animation/animation_library.h"
#include "engine/animation/clip_json.h"
#include "engine/core/log.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Thrown while parsing; the message lacks the controller's name, which Parse adds.
struct ParseError {
    std::string message;
};

// Strips spaces and tabs only, so a newline stays in the text. Blank input returns early because
// there is no first character to cut from.
std::string Trim(std::string_view text) {
    const size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return {};
    const size_t end = text.find_last_not_of(" \t");
    return std::string(text.substr(begin, end - begin + 1));
}

// Accepts the short form, where the value is the type itself, or an object with "type" and an
// optional "default". A value that is neither makes json.value throw, which Parse catches.
AnimatorParameter ParseParameter(const std::string& name, const Json& json) {
    AnimatorParameter parameter;
    parameter.name = name;
    const std::string type = json.is_string() ? json.get<std::string>() : json.value("type", std::string());
    static const std::map<std::string, AnimatorParameterType> kTypes = {
        {"float", AnimatorParameterType::Float},
        {"int", AnimatorParameterType::Int},
        {"bool", AnimatorParameterType::Bool},
        {"trigger", AnimatorParameterType::Trigger}};
    auto it = kTypes.find(type);
    if (it == kTypes.end())
        throw ParseError{"parameter '" + name + "' has no type among float, int, bool, trigger"};
    parameter.type = it->second;
    if (json.is_object() && json.contains("default")) {
        const Json& value = json["default"];
        // Only the default that matches the type is filled in; a trigger shares defaultBool with
        // bool. A default of the wrong JSON kind, such as a string for a float, throws.
        switch (parameter.type) {
            case AnimatorParameterType::Float:
                parameter.defaultFloat = value.get<float>();
                break;
            case AnimatorParameterType::Int:
                parameter.defaultInt = value.get<int>();
                break;
            case AnimatorParameterType::Bool:
            case AnimatorParameterType::Trigger:
                parameter.defaultBool = value.get<bool>();
                break;
        }
    }
    return parameter;
}

// Splits the text into name, operator and number, then checks the operator against the parameter's
// type. For "Speed > 0.1" the operator starts at index 6 and ends at 7, giving "Speed", ">" and
// 0.1. The parameters must already be in the controller.
AnimatorCondition ParseCondition(const AnimatorController& controller, const std::string& text) {
    AnimatorCondition condition;
    std::string name;
    std::string op;
    std::string number;
    std::string trimmed = Trim(text);
    // This has to be tested before the operator search, since '!' is also an operator character:
    // "!Grounded" would otherwise split into an empty name and the operator "!".
    if (!trimmed.empty() && trimmed[0] == '!') {
        name = Trim(trimmed.substr(1));
        condition.mode = ConditionMode::IfNot;
    } else if (size_t at = trimmed.find_first_of("=!<>"); at != std::string::npos) {
        name = Trim(trimmed.substr(0, at));
        // Takes the whole run of operator characters, so ">=" is read as one operator and rejected
        // below instead of passing as ">" with a broken number.
        size_t end = trimmed.find_first_not_of("=!<>", at);
        op = trimmed.substr(at, end == std::string::npos ? std::string::npos : end - at);
        number = end == std::string::npos ? std::string() : Trim(trimmed.substr(end));
        if (op == "==" || op == "=")
            condition.mode = ConditionMode::Equals;
        else if (op == "!=")
            condition.mode = ConditionMode::NotEqual;
        else if (op == ">")
            condition.mode = ConditionMode::Greater;
        else if (op == "<")
            condition.mode = ConditionMode::Less;
        else
            throw ParseError{"condition '" + text + "' has an unknown operator '" + op + "'"};
        char* endOfNumber = nullptr;
        condition.threshold = std::strtof(number.c_str(), &endOfNumber);
        // An empty string needs its own test: strtof would stop at its terminator and look
        // successful. The end pointer catches trailing text such as "2x".
        if (number.empty() || *endOfNumber != '\0')
            throw ParseError{"condition '" + text + "' does not end with a number"};
    } else {
        name = trimmed;
        condition.mode = ConditionMode::If;
    }
    // The index is checked for -1 before it is cast to size_t, where it would become a huge
    // subscript.
    condition.parameter = controller.FindParameter(name);
    if (condition.parameter < 0) throw ParseError{"condition '" + text + "' names no parameter"};
    const AnimatorParameterType type = controller.parameters[static_cast<size_t>(condition.parameter)].type;
    const bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    bool fits = false;
    // Equality is for int only, so a float can't be compared exactly. "!" is refused for triggers,
    // and ordering works for both number types.
    switch (condition.mode) {
        case ConditionMode::If:
            fits = flag;
            break;
        case ConditionMode::IfNot:
            fits = type == AnimatorParameterType::Bool;
            break;
        case ConditionMode::Equals:
        case ConditionMode::NotEqual:
            fits = type == AnimatorParameterType::Int;
            break;
        case ConditionMode::Greater:
        case ConditionMode::Less:
            fits = !flag;
            break;
    }
    if (!fits) throw ParseError{"condition '" + text + "' does not suit the type of '" + name + "'"};
    return condition;
}

// Throws rather than passing on -1, because -1 is also kAnyState: a misspelt source would
// otherwise become a transition from any state.
int StateIndex(const AnimatorController& controller, const std::string& name) {
    int index = controller.FindState(name);
    if (index < 0) throw ParseError{"transition names no state '" + name + "'"};
    return index;
}

}  // namespace

int AnimatorController::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view text, std::string name) {
    // With exceptions turned off, a syntax error yields a discarded value, tested on the next
    // line. That test is outside the try block below.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Error("Animator controller '{}' is not a valid JSON object", name);
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>();
    controller->name = name;
    try {
        const std::string atlas = json.value("atlas", std::string());
        if (json.contains("parameters"))
            for (auto& [key, value] : json["parameters"].items()) {
                if (controller->FindParameter(key) >= 0)
                    throw ParseError{"parameter '" + key + "' is declared twice"};
                controller->parameters.push_back(ParseParameter(key, value));
            }

        // Lives only during parsing. States share ownership of the clips they use, and a clip that
        // no state names is freed when Parse returns.
        std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> ownClips;
        if (json.contains("clips"))
            for (auto& [key, value] : json["clips"].items()) {
                std::string error;
                auto clip =
                    animation_detail::ParseClip(value, name + ":" + key, value.value("atlas", atlas), error);
                if (!clip) throw ParseError{"clip '" + key + "': " + error};
                ownClips[key] = std::make_shared<const AnimationClip>(std::move(*clip));
            }

        // At least one state is required, which keeps the initial defaultState of 0 a valid index.
        // The ordered JSON type keeps file order, so index 0 is the first state written.
        if (!json.contains("states") || !json["states"].is_object() || json["states"].empty())
            throw ParseError{"it has no states"};
        for (auto& [key, value] : json["states"].items()) {
            AnimatorState state;
            state.name = key;
            if (value.contains("clip")) {
                const std::string clipName = value["clip"].get<std::string>();
                // An own clip wins, then a name with a slash is used as it is, then the atlas is
                // prefixed: "zadd_run" with atlas "heroes" becomes "heroes/zadd_run". With no
                // slash and no atlas the clip stays empty, which is logged but doesn't fail the
                // controller.
                if (auto own = ownClips.find(clipName); own != ownClips.end())
                    state.clip = own->second;
                else if (clipName.find('/') != std::string::npos)
                    state.clip = AnimationLibrary::Clip(clipName);
                else if (!atlas.empty())
                    state.clip = AnimationLibrary::Clip(atlas + "/" + clipName);
                if (!state.clip)
                    Log::Error("Animator controller '{}': state '{}' has no clip '{}'", name, key, clipName);
            }
            state.speed = value.value("speed", 1.f);
            // Read after the clip is resolved, since the clip supplies the default; a state
            // without one loops.
            state.loop = value.value("loop", state.clip ? state.clip->loop : true);
            state.mirror = value.value("mirror", false);
            controller->usesMirror = controller->usesMirror || state.mirror;
            controller->states.push_back(std::move(state));
        }
        if (json.contains("default"))
            controller->defaultState = StateIndex(*controller, json["default"].get<std::string>());

        if (json.contains("transitions"))
            for (const Json& t : json["transitions"]) {
                AnimatorTransition transition;
                // t is const, and operator[] on a missing key of a const object is undefined, so
                // at() is used to throw instead. The optional keys below are guarded by contains
                // for the same reason.
                transition.to = StateIndex(*controller, t.at("to").get<std::string>());
                if (t.contains("when"))
                    for (const Json& c : t["when"])
                        transition.conditions.push_back(ParseCondition(*controller, c.get<std::string>()));
                if (t.contains("exitTime")) transition.exitTime = t["exitTime"].get<float>();
                // Tests whether an exit time is present, not its value, so 0 is accepted. An empty
                // "when" list counts as no conditions.
                if (transition.conditions.empty() && !transition.exitTime)
                    throw ParseError{"transition to '" + t["to"].get<std::string>() +
                                     "' has neither conditions nor an exit time"};
                transition.offset = t.value("offset", 0.f);
                transition.toSelf = t.value("toSelf", false);
                std::vector<std::string> sources;
                const Json& from = t.contains("from") ? t["from"] : Json("Any");
                if (from.is_array())
                    for (const Json& f : from) sources.push_back(f.get<std::string>());
                else
                    sources.push_back(from.get<std::string>());
                // Stores one copy per source. In the header's sample, Any to Hit gets index 0, Hit
                // to Idle 1, and the last entry becomes 2 for Idle and 3 for RunLeft. An empty
                // source list adds nothing.
                for (const std::string& source : sources) {
                    transition.from =
                        source == "Any" ? AnimatorTransition::kAnyState : StateIndex(*controller, source);
                    // Taken before the push, so it is the new element's position. Indices stay
                    // valid when the vector reallocates; pointers would not.
                    const int index = static_cast<int>(controller->transitions.size());
                    controller->transitions.push_back(transition);
                    if (transition.from == AnimatorTransition::kAnyState)
                        controller->anyStateTransitions.push_back(index);
                    else
                        controller->states[static_cast<size_t>(transition.from)].transitions.push_back(index);
                }
            }
    } catch (const ParseError& e) {
        Log::Error("Animator controller '{}': {}", name, e.message);
        return nullptr;
    } catch (const nlohmann::json::exception& e) {
        Log::Error("Animator controller '{}': {}", name, e.what());
        return nullptr;
    }
    return controller;
}

}  // namespace engine
