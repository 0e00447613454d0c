#include "gameplay/props/beat_visualizer.h"

#include "engine/audio/audio_source.h"  // the clock's header reads its source inline
#include "engine/core/object.h"
#include "gameplay/clock/rhythm_manager.h"

void BeatVisualizer::Start() {
    for (engine::Object* child : GetObject().Children())
        if (child->name.find("Front") != std::string::npos) {
            frontTransform = *child;
            break;
        }
    rhythmComponent = RhythmManager::Instance();
}

void BeatVisualizer::Update() {
    engine::Object* front = frontTransform.Get();
    const RhythmManager* clock = rhythmComponent.Get();
    if (!front || !clock) return;
    // The clock object's own song clock, should the scene hold more than one.
    const RhythmManager* own = clock->GetObject().GetComponent<RhythmManager>();
    const float p = own->ProgressInCurrentBeat();
    front->GetTransform().SetLocalScale({p, p, p});
}
