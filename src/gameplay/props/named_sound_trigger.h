#pragma once
// Plays a named sound of the sound mixer when an animation of its object asks for it: animation events
// named "TriggerSound" call TriggerSound with the event's text, the sound's name.

#include <string>

#include "engine/core/component.h"

class NamedSoundTrigger : public engine::Component {
public:
    ~NamedSoundTrigger() override;  // defined beside the event's registration, so that it is always linked

    // At full volume, with the sound's own pitch, at once, on an alternative the mixer picks.
    void TriggerSound(const std::string& name);
};
