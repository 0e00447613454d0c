/*
 * Ties the older scripts to their own clock: both the time mode and skips come from
 * CScriptManager, not from the clock KScript uses.
 */
#include "toolkit/script/cscript.h"

#include "toolkit/tempo/scene_service.h"

bool CScript::ClockCountsBeats() const {
    return CScriptManager::Instance().Mode() == CScriptManager::TimeMode::Beats;
}

void CScript::SkipClock(float time) {
    CScriptManager::Instance().Skip(time);
}

CScriptManager& CScriptManager::Instance() {
    static engine::Ref<CScriptManager> cache;
    return KestradToolbox::FindOrCreateSceneService(cache, "CScriptManager");
}
