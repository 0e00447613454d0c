#include "toolkit/script/song_time_source.h"

#include <stdexcept>
#include <string>

#include "toolkit/tempo/scene_service.h"

namespace KestradToolbox {

SongTimeSource* SongTimeSource::Current() {
    static engine::Ref<engine::Component> cache;
    return FindSceneInterface<SongTimeSource>(cache);
}

SongTimeSource& SongTimeSource::Required(const char* user) {
    if (SongTimeSource* clock = Current()) return *clock;
    throw std::runtime_error(std::string(user) + " needs a song clock, and the scene has none");
}

}  // namespace KestradToolbox
