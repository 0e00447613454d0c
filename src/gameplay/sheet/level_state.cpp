/*
 * Looks up the scene's level and its multiplayer faces, each through a static reference of its
 * own, so neither lookup overwrites the other's cached component.
 */
#include "gameplay/sheet/level_state.h"

#include "gameplay/sheet/multiplayer_faces.h"

#include "engine/core/component.h"
#include "toolkit/tempo/scene_service.h"

LevelState* LevelState::Current() {
    static engine::Ref<engine::Component> cache;
    return KestradToolbox::FindSceneInterface<LevelState>(cache);
}

MultiplayerFaces* MultiplayerFaces::Current() {
    static engine::Ref<engine::Component> cache;
    return KestradToolbox::FindSceneInterface<MultiplayerFaces>(cache);
}
