#pragma once
// An animator controller: the state machine an Animator runs, read from data.
//
// A controller file (NAME.controller.json, found through AnimationLibrary) looks like this:
//
//   {
//     "atlas": "heroes",                       // where clip names without an atlas are looked up
//     "parameters": {"Direction": "int", "Speed": "float", "Grounded": {"type": "bool", "default": true},
//                    "Attack": "trigger"},
//     "clips": {"flash": {"curves": [...]}},   // optional clips of its own (see AnimationLibrary)
//     "default": "Idle",                       // else the first state
//     "states": {
//       "Idle":     {"clip": "zadd_idle"},                         // a clip of the atlas "heroes"
//       "Run":      {"clip": "zadd_run", "speed": 1.5},
//       "RunLeft":  {"clip": "zadd_run", "mirror": true},          // plays with the x scale negated
//       "Hit":      {"clip": "monsters/chick_hit", "loop": false}, // another atlas's clip
//       "Empty":    {}                                             // no clip: lasts one second
//     },
//     "transitions": [
//       {"from": "Any", "to": "Hit", "when": ["Attack"]},
//       {"from": "Hit", "to": "Idle", "exitTime": 1},
//       {"from": ["Idle", "RunLeft"], "to": "Run", "when": ["Speed > 0.1", "Direction == 2", "!Grounded"]}
//     ]
//   }
//
// Conditions: "P" (bool or trigger set), "!P" (bool clear), "P == n", "P != n" (int), "P > x", "P < x"
// (int or float). All the conditions of a transition must hold. "exitTime" (normalized time of the source
// state) makes the transition wait for that point: below 1 on a looping state, that point of every loop.
// A transition needs conditions, an exit time or both. "offset" is the normalized time it enters its
// target at. Transitions from "Any" come first and skip the state they lead to unless "toSelf" is true;
// then those of the current state, in file order. A transition takes effect at once (no blending) and
// clears the triggers of its conditions. Each state's "loop" defaults to its clip's.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = 0;  // index into the controller's parameters
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;  // state index
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;  // normalized time of the source state
    float offset = 0;               // normalized time the target starts at
    bool toSelf = false;            // an Any transition may re-enter the state it leads to
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be empty
    float speed = 1;
    bool loop = true;
    bool mirror = false;
    std::vector<int> transitions;  // indices of the transitions leaving it, in order

    // Seconds of one pass at speed 1.
    float Length() const { return clip ? clip->length : 1.f; }
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<int> anyStateTransitions;  // indices, in order
    int defaultState = 0;
    bool usesMirror = false;  // some state mirrors: entering any state sets the x scale's sign

    int FindState(std::string_view stateName) const;          // -1 when absent
    int FindParameter(std::string_view parameterName) const;  // -1 when absent

    // Reads a controller file's text. Clips are looked up through AnimationLibrary. A syntax error, or a
    // transition naming a missing state or parameter, is a logged error naming the controller (nullptr);
    // a missing clip is a logged error and leaves its state without a clip.
    static std::shared_ptr<const AnimatorController> Parse(std::string_view json, std::string name);
};

}  // namespace engine
