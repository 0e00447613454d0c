#pragma once
// Which build the level runs as. The phone build is the one that ships (DataManager::IsMobileVersion); a
// test may select the desktop one to see the desktop HUD and pause flow. The machine type is the global
// state's (DataManager::MachineType).

struct LevelPlatform {
    static inline bool mobileVersion = true;
};
