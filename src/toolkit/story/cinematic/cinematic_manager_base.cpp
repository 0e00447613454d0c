/*
 * Finds the cinematic scene's manager and builds the transitions that leave it. The variants build
 * on each other: the pass version starts from the next version, which starts from the scene's own
 * effect.
 */
#include "toolkit/story/cinematic/cinematic_manager_base.h"

#include "engine/core/engine.h"
#include "gameplay/loader/fade_color_effect.h"
#include "gameplay/loader/transition_effect.h"

CinematicManagerBase* CinematicManagerBase::Instance() {
    static engine::Ref<CinematicManagerBase> cache;
    if (CinematicManagerBase* cached = cache.Get(); cached && !cached->GetObject().IsDestroying())
        return cached;
    if (!engine::Engine::Exists()) return nullptr;
    cache = engine::Engine::Current().FindObjectOfType<CinematicManagerBase>();
    return cache.Get();
}

std::unique_ptr<TransitionEffect> CinematicManagerBase::TransitionAtEndWhenNext() const {
    std::unique_ptr<TransitionEffect> effect = TransitionAtEnd();
    // Overwrites whatever delay the scene's own effect had.
    effect->delayAfter = DelayAfterWhenNext;
    return effect;
}

std::unique_ptr<TransitionEffect> CinematicManagerBase::TransitionAtEndWhenPass() const {
    std::unique_ptr<TransitionEffect> effect = TransitionAtEndWhenNext();
    // Other kinds of effect keep their own timing; only a colour fade has this field set.
    if (auto* fade = dynamic_cast<FadeColorEffect*>(effect.get())) fade->fadeOutDelay = FadeOutWhenPass;
    return effect;
}
