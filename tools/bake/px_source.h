#pragma once
// The parsed form of one `.px` sprite source (the format is described in README.md).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bake/diagnostic.h"
#include "bake/image.h"

namespace bake {

class Palette;

// One pivot coordinate: a fraction of the frame (from an anchor word or "NN%") or pixels.
struct PivotAxis {
    bool fraction = true;
    float value = 0.5f;
};

struct PivotSpec {
    PivotAxis x, y;  // origin at the bottom-left of the frame
};

using Border = std::array<int, 4>;  // left, bottom, right, top, in pixels

// Recolour, then mirror, then enlarge.
struct FrameTransform {
    std::vector<std::pair<std::int16_t, std::int16_t>> remap;  // palette index -> index (or kClear)
    bool flipX = false;
    bool flipY = false;
    int scale = 1;

    bool IsIdentity() const { return remap.empty() && !flipX && !flipY && scale == 1; }
};

struct PxFrame {
    std::string name;
    int line = 0;
    std::optional<IndexImage> grid;  // drawn here, or else...
    std::string source;              // ...a copy of this frame ("frame", "file" or "file/frame")
    FrameTransform transform;        // applied to the copy
};

struct PxClip {
    std::string name;
    int line = 0;
    double fps = 12;
    bool loop = true;
    std::vector<std::string> frames;
};

struct PxEvent {
    std::string clip;
    int frame = 0;  // index into the clip's frame list
    std::string name;
    int line = 0;
};

struct PxSource {
    std::string file;  // label used in messages, e.g. "art/ui/button.px"
    std::string like;  // another file of the same folder this one starts from
    int likeLine = 0;
    std::optional<PivotSpec> pivot;
    std::optional<Border> border;
    std::optional<int> ppu;
    FrameTransform transform;  // applies to every frame of the file, own and inherited
    int transformLine = 0;
    std::vector<PxFrame> frames;
    std::vector<PxClip> clips;
    std::vector<PxEvent> events;
};

// Parses a `.px` text. Problems go to `errors` as "file:line: message"; the result is empty when any.
std::optional<PxSource> ParsePx(std::string_view text, const std::string& file, const Palette& palette,
                                Diagnostics& errors);

// Whether `name` may name a frame or a clip: letters, digits, '_' and '-'.
bool IsValidName(std::string_view name);

}  // namespace bake
