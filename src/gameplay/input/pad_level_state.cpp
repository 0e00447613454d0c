/*
 * Looks up the scene's level through a cache shared by all callers.
 */
#include "gameplay/input/pad_level_state.h"

#include "toolkit/tempo/scene_service.h"

PadLevelState* PadLevelState::Current() {
    static engine::Ref<engine::Component> cache;
    return KestradToolbox::FindSceneInterface<PadLevelState>(cache);
}
