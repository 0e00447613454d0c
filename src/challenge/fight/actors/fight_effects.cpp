#include "challenge/fight/actors/fight_effects.h"

namespace QUOR::Levels::RpgIsoFight {

void PlaySlash(engine::Vec3 /*position*/) {}

}  // namespace QUOR::Levels::RpgIsoFight
