#pragma once
// Where animators find their data. Atlas clips come from the baker's atlas files
// (<content>/atlases/ATLAS.atlas.json, the "clips" object) and are named "ATLAS/CLIP"; controllers come from
// <content>/atlases/NAME.controller.json and are named by NAME (for example "heroes/zadd"). Both are
// loaded on first use and kept. The content root is QUOR_CONTENT_DIR when set, else ../content beside the
// program.
//
// A clip is an object of the "clips" table:
//   {"fps": 12, "loop": true, "frames": ["zadd/run0", "zadd/run1"],
//    "events": [{"frame": 1, "name": "Footstep"}, {"time": 0.5, "name": "TriggerSound", "string": "step"}],
//    "curves": [{"property": "position.y", "keys": [[0, 0], [0.25, 0.5], [0.5, 0]]},
//               {"property": "color", "interpolation": "step", "keys": [[0, [1, 1, 1, 1]], [0.1, [1, 0, 0,
//               1]]]}],
//    "length": 0.5}
// Frames are sprite names of the clip's atlas. Curve properties: position, scale, rotation (local, Euler
// degrees) with .x .y .z, color with .r .g .b .a; interpolation linear (default) or step; keys are
// [seconds, value]. Events carry an optional "string", "int" or "float" for the method they call. The
// length defaults to the longest of the frames (count / fps), the keys and the events.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/animation_clip.h"

namespace engine {

class AnimatorController;

class AnimationLibrary {
public:
    // "ATLAS/CLIP"; nullptr after a logged error naming it.
    static std::shared_ptr<const AnimationClip> Clip(std::string_view path);
    // nullptr after a logged error naming it.
    static std::shared_ptr<const AnimatorController> Controller(std::string_view name);

    // Data from memory, replacing what had that name: an atlas file's text (or just its "clips" object),
    // and a controller file's text. For tests and generated content.
    static void AddAtlasClips(const std::string& atlas, std::string_view json);
    static std::shared_ptr<const AnimatorController> AddController(const std::string& name,
                                                                   std::string_view json);

    // Forgets everything loaded (a later use loads again).
    static void Clear();

    static std::filesystem::path ContentRoot();
};

}  // namespace engine
