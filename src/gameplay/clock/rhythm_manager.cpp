/*
 * Adds pitch to the shared song clock, registers its members and makes the scene's clock the
 * toolkit's source of song time. Both registrations run as the constants below are initialised.
 */
#include "gameplay/clock/rhythm_manager.h"

#include "toolkit/base/song_time.h"

namespace {

// The toolkit follows the song through its time source: the scene's clock, when there is one.
const bool kSongTimeSource = [] {
    // The clock is looked up on each call, so the source follows scene changes; without a clock it
    // reports no time instead of 0.
    KestradToolbox::SongTime::SetSource([]() -> std::optional<float> {
        if (RhythmManager* clock = RhythmManager::Instance()) return clock->CurrentTime();
        return std::nullopt;
    });
    return true;
}();

const bool kMembers = KestradToolbox::RegisterMembers<RhythmManager>();

}  // namespace

void RhythmManager::DeclareMembers(KestradToolbox::Members<RhythmManager>& m) {
    DeclareClockMembers(m);
    m.Property("Pitch", &RhythmManager::Pitch, &RhythmManager::SetPitch);
}

RhythmManager* RhythmManager::Instance() {
    static engine::Ref<RhythmManager> instance;
    return FindClock(instance);
}

float RhythmManager::Pitch() const {
    const auto* source = Source();
    return source ? source->Pitch() : 1.f;
}

void RhythmManager::SetPitch(float pitch) {
    if (auto* source = Source()) source->SetPitch(pitch);
}
