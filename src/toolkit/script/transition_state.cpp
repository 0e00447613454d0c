/*
 * Asks the scene's loader, found through a cached lookup, whether a transition is running; no
 * loader means false.
 */
#include "toolkit/script/transition_state.h"

#include "toolkit/tempo/scene_service.h"

namespace KestradToolbox {

bool TransitionState::InTransition() {
    static engine::Ref<engine::Component> cache;
    const TransitionState* loader = FindSceneInterface<TransitionState>(cache);
    return loader && loader->IsInTransition();
}

}  // namespace KestradToolbox
