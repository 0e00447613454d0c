/*
 * Looks up the song clock of one line in the scene, either as an optional pointer or as a
 * reference that must exist.
 */
#include "toolkit/script/song_time_source.h"

#include <stdexcept>
#include <string>

#include "toolkit/tempo/scene_service.h"

namespace KestradToolbox {

template <typename Line>
BasicSongTimeSource<Line>* BasicSongTimeSource<Line>::Current() {
    // Each Line instantiation has its own static, so the two lines never share a cached clock.
    static engine::Ref<engine::Component> cache;
    return FindSceneInterface<BasicSongTimeSource>(cache);
}

template <typename Line>
BasicSongTimeSource<Line>& BasicSongTimeSource<Line>::Required(const char* user) {
    if (BasicSongTimeSource* clock = Current()) return *clock;
    throw std::runtime_error(std::string(user) + " needs a song clock, and the scene has none");
}

template class BasicSongTimeSource<GameSongClockLine>;
template class BasicSongTimeSource<FluxwindSongClockLine>;

}  // namespace KestradToolbox
