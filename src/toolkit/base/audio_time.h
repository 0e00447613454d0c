#pragma once
// Ties an animated time to its object's audio source: writing actualTime (for example from an animation)
// seeks the source; while it plays, actualTime follows it.

#include "engine/core/component.h"
#include "toolkit/base/members.h"

class AudioTime : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<AudioTime>& m);

    float actualTime = 0;   // seconds
    float lastSetTime = 0;  // seconds

protected:
    void Update() override;
};
