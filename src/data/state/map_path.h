#pragma once
// The paths of the hub map. The hub draws them; the global state remembers which one is shown.

namespace QUOR::Menus::ChallengeMode {

enum class MapPath { Classic = 0, WeeklyFreeSongs = 1 };

}  // namespace QUOR::Menus::ChallengeMode
