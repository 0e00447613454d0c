#pragma once
// The camera shakers the story moves drive, found by a fragment of their object's name.

#include <string_view>

namespace KestradToolbox {
class GameObjectShaker2D;
}

namespace QUOR::Levels::RpgIsoFight {

// The first shaker of the loaded scenes whose object name holds `fragment`; nullptr when none does.
KestradToolbox::GameObjectShaker2D* FindShaker(std::string_view fragment);

}  // namespace QUOR::Levels::RpgIsoFight
