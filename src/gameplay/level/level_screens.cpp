/*
 * Finds the pause menu and game-over screen through a scene search with one cached reference per
 * interface, and holds the single global pointer to the image effects, which each Install call
 * replaces.
 */
#include "gameplay/level/level_screens.h"

#include "engine/core/component.h"
#include "toolkit/tempo/scene_service.h"

namespace {
LevelImageEffects* installedEffects = nullptr;
}

LevelPauseMenu* LevelPauseMenu::Current() {
    static engine::Ref<engine::Component> cache;
    return KestradToolbox::FindSceneInterface<LevelPauseMenu>(cache);
}

LevelGameOver* LevelGameOver::Current() {
    static engine::Ref<engine::Component> cache;
    return KestradToolbox::FindSceneInterface<LevelGameOver>(cache);
}

LevelImageEffects* LevelImageEffects::Get() {
    return installedEffects;
}

void LevelImageEffects::Install(LevelImageEffects* effects) {
    installedEffects = effects;
}
