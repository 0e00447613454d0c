/*
 * Finds what an animator can drive on an object by asking a list of finders in order. Register
 * edits that list, and Find returns the first target a finder makes, or nullptr when none fits.
 */
#include "engine/animation/animation_target.h"

#include <utility>
#include <vector>

namespace engine {
namespace animation_detail {
AnimationTargets::Finder SpriteRendererFinder();  // sprite_renderer_target.cpp
}
namespace {

// The engine's own renderers come first.
std::vector<std::pair<std::string, AnimationTargets::Finder>>& Finders() {
    static std::vector<std::pair<std::string, AnimationTargets::Finder>> finders{
        {"sprite renderer", animation_detail::SpriteRendererFinder()}};
    return finders;
}

}  // namespace

void AnimationTargets::Register(const std::string& kind, Finder finder) {
    for (auto& [name, existing] : Finders())
        if (name == kind) {
            // The kind keeps its place in the list, so its priority in Find stays the same.
            existing = std::move(finder);
            return;
        }
    Finders().emplace_back(kind, std::move(finder));
}

std::unique_ptr<AnimationTarget> AnimationTargets::Find(Object& object) {
    for (auto& [kind, finder] : Finders())
        if (auto target = finder(object)) return target;
    return nullptr;
}

}  // namespace engine
