#pragma once
// The song clock as the toolkit sees it: the gameplay layer's clock fills this in, so that toolkit
// components can follow the song without depending on the layer above.

#include <functional>
#include <optional>

namespace KestradToolbox {

class SongTime {
public:
    // The clock's current song time in seconds, or std::nullopt when no song clock runs.
    using Source = std::function<std::optional<float>()>;

    static void SetSource(Source source);
    static std::optional<float> CurrentTime();
};

}  // namespace KestradToolbox
