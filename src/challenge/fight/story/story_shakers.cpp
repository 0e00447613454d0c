/*
 * Finds a shaker by part of its object's name, searching afresh on each call, so no pointer is
 * kept from one call to the next.
 */
#include "challenge/fight/story/story_shakers.h"

#include "engine/core/engine.h"
#include "toolkit/base/motion_components.h"

namespace QUOR::Levels::RpgIsoFight {

KestradToolbox::GameObjectShaker2D* FindShaker(std::string_view fragment) {
    for (auto* shaker : engine::Engine::Current().FindObjectsOfType<KestradToolbox::GameObjectShaker2D>())
        if (shaker->GetObject().name.find(fragment) != std::string::npos) return shaker;
    return nullptr;
}

}  // namespace QUOR::Levels::RpgIsoFight
