#pragma once
// Reading clips from JSON, shared by the library (atlas clips) and controllers (their own clips). Internal to
// engine_animation.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "engine/animation/animation_clip.h"

namespace engine::animation_detail {

// `atlas` qualifies the frame names. On failure, `error` says why (without the clip's name).
std::optional<AnimationClip> ParseClip(const nlohmann::ordered_json& json, std::string name,
                                       const std::string& atlas, std::string& error);

}  // namespace engine::animation_detail
