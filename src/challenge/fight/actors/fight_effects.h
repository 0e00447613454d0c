#pragma once
// The fight effects the fighters play on themselves.

#include "engine/core/math.h"

namespace QUOR::Levels::RpgIsoFight {

// The slash of a blow at a world position (the feet of the fighter struck), when the scene has effects.
void PlaySlash(engine::Vec3 position);

}  // namespace QUOR::Levels::RpgIsoFight
