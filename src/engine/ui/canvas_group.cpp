/*
 * Folds the enabled groups from an object up through its parents into one effect: alphas multiply
 * (0.5 under 0.5 gives 0.25), and one false flag makes the result false.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/object.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::At(const Object& object) {
    Effect effect;
    for (const Object* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (auto* group : o->GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            effect.alpha *= group->alpha;
            effect.interactable = effect.interactable && group->interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
            stop = stop || group->ignoreParentGroups;
        }
        // Checked after the object's other groups are folded in, so they count too.
        if (stop) break;
    }
    return effect;
}

}  // namespace engine
