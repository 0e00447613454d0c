#pragma once
// Scales a child of its object with the progress inside the current beat of the scene's song clock: the
// child grows from nothing to full size within every beat and snaps back on the beat. The child is the
// first direct child whose name holds "Front"; without one there is nothing to scale.

#include "engine/core/component.h"
#include "engine/core/ref.h"

class RhythmManager;

class BeatVisualizer : public engine::Component {
public:
    engine::Ref<engine::Object> frontTransform;
    engine::Ref<RhythmManager> rhythmComponent;

protected:
    void Start() override;
    void Update() override;
};
