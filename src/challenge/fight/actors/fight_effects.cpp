/*
 * Passes a slash on to the effects manager, and does nothing without one.
 */
#include "challenge/fight/actors/fight_effects.h"

#include "challenge/world/effects_manager.h"

namespace QUOR::Levels::RpgIsoFight {

void PlaySlash(engine::Vec3 position) {
    if (EffectsManager* effects = EffectsManager::Instance()) effects->Slash(position);
}

}  // namespace QUOR::Levels::RpgIsoFight
