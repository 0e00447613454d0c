// The baked named sounds and playlists, as the game finds them: the mixer's definitions name every sound
// and playlist the game plays, each clip decodes, and the calibration loop
// beats where its tempo says.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "onsets.h"

namespace {

// Parses with exceptions switched off: a missing file reads as empty text, which gives a discarded
// value that is not an object, and the test can report it.
nlohmann::json Mixer() {
    std::ifstream in(engine::Resources::Path("sounds/mixer.json"));
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

std::shared_ptr<engine::AudioClip> Clip(const std::string& path) {
    return engine::AudioClip::FromFile(engine::Resources::Path(path).string());
}

}  // namespace

TEST(BakedSounds, TheMixerDefinesEverySoundAndPlaylistTheGamePlays) {
    const nlohmann::json mixer = Mixer();
    ASSERT_TRUE(mixer.is_object()) << "sounds/mixer.json is missing or not JSON";
    // Keys match by exact case, so "Challenge Poule" and "Challenge poule" are two separate
    // entries and both are needed.
    for (const char* name : {"validate", "back", "defil", "dialog-defil", "Challenge Poule",
                             "Challenge poule", "Chicken menu valid", "zadd walk", "Footstep", "Jump",
                             "LevelDie", "medal", "level end", "unlock", "chime", "hit"})
        EXPECT_TRUE(mixer["sounds"].contains(name)) << "sound " << name;
    for (const char* name : {"Map", "Opening", "Title", "Map Blackout", "Song"})
        EXPECT_TRUE(mixer["playlists"].contains(name)) << "playlist " << name;
    // Compares whole arrays: an extra controller or a different order fails too.
    EXPECT_EQ(mixer["controllers"],
              (nlohmann::json{"PlaylistControllerCinematicMain", "PlaylistControllerCinematicSub"}));
    for (const char* group : {"sounds", "playlists"})
        for (const auto& [name, entry] : mixer[group].items())
            for (const auto& path : entry["clips"]) {
                // Covers all clips in the mixer, not just those of the names above. The first one
                // that does not load ends the test.
                const auto clip = Clip(path.get<std::string>());
                ASSERT_TRUE(clip) << name << ": " << path;
                EXPECT_EQ(clip->frequency, 48000) << name;
                // Measured on channel 0 alone; the peak must lie between 0.1 and 0.999.
                float peak = 0;
                for (int64_t f = 0; f < clip->samples; ++f)
                    peak = std::max(peak, std::abs(clip->Sample(f, 0)));
                EXPECT_GT(peak, 0.1f) << name << " is nearly silent";
                EXPECT_LT(peak, 0.999f) << name << " clips";
            }
}

TEST(BakedSounds, TheCalibrationLoopBeatsAt120Bpm) {
    const auto clip = Clip("sounds/calibration.ogg");
    ASSERT_TRUE(clip);
    // At 120 BPM a beat lasts 0.5 s, so 16 beats make 8 s.
    EXPECT_NEAR(clip->length, 8.0, 0.001);  // four bars of four beats
    std::vector<float> mono(static_cast<size_t>(clip->samples));
    for (int64_t f = 0; f < clip->samples; ++f) mono[static_cast<size_t>(f)] = clip->Sample(f, 0);
    std::vector<double> beats;
    // Beat 0, at the very start of the clip, is left out; the other 15 fall from 0.5 to 7.5 s.
    for (int b = 1; b < 16; ++b) beats.push_back(b * 0.5);
    // Exact equality works because 15 hits of 15 divide to exactly 1; a single miss gives 14/15.
    EXPECT_EQ(
        music_testing::ShareNearOnsets(beats, music_testing::DetectOnsets(mono, clip->frequency), 0.010),
        1.0);
}
