/*
 * Connects KScript to KScriptManager for registration, time mode and skips, and links scripts
 * through their parent fields.
 */
#include "toolkit/script/kscript.h"

#include "toolkit/script/kscript_manager.h"

namespace KestradToolbox {

void KScript::Register(std::shared_ptr<KScript> script) {
    KScriptManager::Instance().AddScript(std::move(script));
}

KScript& KScript::StartParallel(KScript& parallelScript) {
    parallelScript.parentScript = shared_from_this();
    // Null when this script has no action yet; actions added later do not move the link.
    parallelScript.parentAction = Actions().empty() ? nullptr : Actions().back().get();
    return *this;
}

void KScript::LinkNext(KScript& nextScript) {
    nextScript.parentScript = shared_from_this();
    nextScript.TryCalculateStartAt();
}

bool KScript::ClockCountsBeats() const {
    return KScriptManager::Instance().Mode() == KScriptManager::TimeMode::Beats;
}

void KScript::SkipClock(float time) {
    KScriptManager::Instance().Skip(time);
}

}  // namespace KestradToolbox
