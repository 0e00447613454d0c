#include "toolkit/script/eb.h"

#include <algorithm>

#include "toolkit/script/song_time_source.h"
#include "toolkit/tempo/scene_service.h"

EB& EB::Instance() {
    static engine::Ref<EB> cache;
    return KestradToolbox::FindOrCreateSceneService(cache, "EB");
}

void EB::Update() {
    // Events created by a callback first run next frame.
    snapshot_ = actions_;
    struct Release {
        std::vector<std::shared_ptr<EBBase>>& events;
        ~Release() { events.clear(); }
    } release{snapshot_};
    for (const auto& event : snapshot_) {
        const float beat = KestradToolbox::SongTimeSource::Required("EB").CurrentBeat();
        // An event whose callback throws stays and is tried again next frame.
        if (event->Update(beat)) std::erase(actions_, event);
    }
}

bool EBMethod::Update(float currentBeat) {
    if (currentBeat < beat) return false;
    call();
    return true;
}
