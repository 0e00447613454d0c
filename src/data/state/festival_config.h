#pragma once
// The settings of the festival kiosk. The phone game never makes one: the global state holds none.

#include <string>

struct FestivalConfig {
    std::string FestivalName;  // shown in place of the artist in the level's title when set up as a kiosk
};
