#pragma once
// One score all the way to its packaged files: the song's audio, sheet, preview and bundle, or a named
// sound's clip.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/diagnostic.h"
#include "bake/music/score.h"
#include "bake/music/sheet.h"
#include "bake/music/synth.h"

namespace bake::music {

inline constexpr double kSongQuality = 0.35;  // Vorbis quality, 0..1
inline constexpr double kPreviewQuality = 0.1;
inline constexpr double kPreviewSeconds = 18;
inline constexpr int kShippedChallenges = 5;  // the first world's songs ship with the game

// What a song's score makes. `clipSeconds` is the audio's length.
struct SongPlan {
    Score score;
    Timeline timeline;
    SongSheet sheet;
    int64_t frames = 0;
    double ClipSeconds() const { return static_cast<double>(frames) / kSampleRate; }
    bool Shipped() const { return score.challenge && *score.challenge <= kShippedChallenges; }
};

struct BakedSong {
    SongPlan plan;
    std::string sheetText;
    std::vector<std::uint8_t> ogg;
    std::vector<std::uint8_t> preview;
    std::vector<std::uint8_t> bundle;
};

// The seed of a song's noise and the serial of its Ogg streams, from its id.
std::uint64_t SeedOf(std::string_view id);

// Reads and arranges a song's score and makes its sheet, without rendering. `file` names it in messages
// and its stem must be the song's id.
std::optional<SongPlan> PlanSong(std::string_view text, const std::string& file, Diagnostics& errors);

// The whole song. `fingerprint` becomes the bundle's comment: what it was baked from.
std::optional<BakedSong> BakeSong(std::string_view text, const std::string& file,
                                  const std::string& fingerprint, Diagnostics& errors);

// A named sound's clip (Ogg). The file's stem must be the sound's name.
std::optional<std::vector<std::uint8_t>> BakeSound(std::string_view text, const std::string& file,
                                                   Diagnostics& errors);

// The rendered, levelled samples of a score (song or sound) before encoding.
std::optional<StereoBuffer> RenderScore(const Score& score, Diagnostics& errors);

}  // namespace bake::music
