/*
 * Keeps one process-wide clock function in a function-local static, so it exists at first use;
 * without a source, reading gives std::nullopt.
 */
#include "toolkit/base/song_time.h"

namespace KestradToolbox {

namespace {
SongTime::Source& TheSource() {
    static SongTime::Source source;
    return source;
}
}  // namespace

void SongTime::SetSource(Source source) {
    TheSource() = std::move(source);
}

std::optional<float> SongTime::CurrentTime() {
    const Source& source = TheSource();
    return source ? source() : std::nullopt;
}

}  // namespace KestradToolbox
