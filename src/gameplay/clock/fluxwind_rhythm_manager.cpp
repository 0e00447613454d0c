/*
 * Registers the older clock's members with the toolkit at start-up and finds the scene's instance
 * through a cached reference.
 */
#include "gameplay/clock/fluxwind_rhythm_manager.h"

namespace {
const bool kMembers = KestradToolbox::RegisterMembers<FluxwindRhythmManager>();
}

void FluxwindRhythmManager::DeclareMembers(KestradToolbox::Members<FluxwindRhythmManager>& m) {
    DeclareClockMembers(m);
}

FluxwindRhythmManager* FluxwindRhythmManager::Instance() {
    static engine::Ref<FluxwindRhythmManager> instance;
    return FindClock(instance);
}
