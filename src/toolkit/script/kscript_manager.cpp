/*
 * Returns the current scene's sequencer clock, keeping the found or created component cached
 * between calls.
 */
#include "toolkit/script/kscript_manager.h"

#include "toolkit/tempo/scene_service.h"

namespace KestradToolbox {

KScriptManager& KScriptManager::Instance() {
    static engine::Ref<KScriptManager> cache;
    return FindOrCreateSceneService(cache, "KScriptManager");
}

}  // namespace KestradToolbox
