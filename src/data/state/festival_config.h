#pragma once
// The settings of the festival kiosk. The phone game never makes one: the global state holds none.

#include <filesystem>
#include <string>

struct FestivalConfig {
    std::string FestivalName;  // shown in place of the artist in the level's title when set up as a kiosk
    std::string FestivalCity;
    // Where the kiosk stores each snapshot with its address, one folder per address.
    std::filesystem::path CaptureRoot;
};
