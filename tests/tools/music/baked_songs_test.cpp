// Every baked song, read the way the game reads it: the packaged song list and hashes through the
// catalogue, each bundle opened as an asset bundle, its sheet through the sheet reader and its audio
// through the engine's decoder. The checks hold for whatever songs the content has.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "bake/music/synth.h"
#include "data/sheet/msf_converter.h"
#include "data/songs/song_pack.h"
#include "data/songs/songs_database.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/hash128.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "onsets.h"
#include "sheet_rules.h"

namespace {

namespace fs = std::filesystem;
using namespace music_testing;

// One catalogue entry joined with what its bundle gave. `sheet` stays empty if the bundle does not
// open, holds no sheet text or the converter throws; `sheetError` is filled just in the last case,
// so an empty error points at the bundle. `ogg` stays empty when the bundle or its audio could not
// be read.
struct BakedSong {
    std::string id;
    // Counted from 1; unset when the song has no position above 0 in the challenge order.
    std::optional<int> challenge;
    fs::path bundle;
    std::string hash;    // from the catalogue
    double seconds = 0;  // the clip's length, from the catalogue
    std::optional<QUORLibrary::MusicSheet> sheet;
    std::string sheetError;
    std::vector<std::uint8_t> ogg;
};

// A null `clip` means there were no bytes or they did not decode, and then both vectors are empty
// too. Check `clip` before using the rest.
struct SongAudio {
    std::shared_ptr<engine::AudioClip> clip;
    std::vector<float> interleaved;
    std::vector<double> onsets;  // seconds
};

// `clip.samples` counts frames, not single values: 3 stereo frames give 6 floats, with frame 2's
// right channel at 2 * 2 + 1 = 5.
std::vector<float> Interleaved(const engine::AudioClip& clip) {
    std::vector<float> samples(static_cast<size_t>(clip.samples * clip.channels));
    for (int64_t f = 0; f < clip.samples; ++f)
        for (int c = 0; c < clip.channels; ++c)
            samples[static_cast<size_t>(f * clip.channels + c)] = clip.Sample(f, c);
    return samples;
}

// Averages the channels rather than summing them, so the mix never exceeds the loudest channel.
// `channels` must not be 0.
std::vector<float> Mono(const std::vector<float>& interleaved, int channels) {
    std::vector<float> mono(interleaved.size() / static_cast<size_t>(channels));
    for (size_t f = 0; f < mono.size(); ++f) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) sum += interleaved[f * static_cast<size_t>(channels) + c];
        mono[f] = sum / static_cast<float>(channels);
    }
    return mono;
}

// Loaded once for all the tests of this file.
const std::vector<BakedSong>& Songs() {
    // The lambda runs on the first call, whichever test makes it, so a test run alone still gets
    // the full list. Audio() pairs with this list by index, so its order must stay fixed once
    // built.
    static const std::vector<BakedSong> songs = [] {
        std::vector<BakedSong> list;
        std::set<std::string> seen;
        for (const Album& album : SongsDatabase::Albums())
            for (const auto& song : album.Songs) {
                // A song may stand in several albums; the first sighting is kept, so each id is
                // loaded and tested once.
                if (!seen.insert(song->Id).second) continue;
                BakedSong baked;
                baked.id = song->Id;
                if (const int n = SongPack::GetSongPositionInPullaria(song->Id); n > 0) baked.challenge = n;
                // Songs of the build are opened at their local path, the others from the
                // resources' bundles folder under their bundle URL.
                baked.bundle = SongPack::SongIsIncludedInBuild(song->Id)
                                   ? song->BundleLocalPath()
                                   : engine::Resources::Path("bundles/" + song->BundleUrl());
                baked.hash = song->Hash;
                // The count is divided by 1000 as a double, so 1500 becomes 1.5 and the fraction
                // survives for the 1 ms length check.
                baked.seconds = static_cast<double>(song->Duration.count()) / 1000;
                list.push_back(std::move(baked));
            }
        // The bundle registry is shared: one bundle at a time.
        for (BakedSong& song : list) {
            auto bundle = engine::AssetBundle::LoadFromFile(song.bundle);
            // The song stays in the list without sheet or audio, so the tests can fail with its id
            // instead of passing over it.
            if (!bundle) continue;
            if (auto text = bundle->LoadText(song.id + ".sheet.txt")) try {
                    song.sheet = QUORLibrary::MsfConverter::GetSheetFromMsf(*text);
                } catch (const std::exception& error) {
                    // Caught here so that one bad sheet does not stop the loading of the rest; the
                    // sheet rules test prints the text.
                    song.sheetError = error.what();
                }
            if (auto bytes = bundle->LoadBytes(song.id + ".ogg")) song.ogg = std::move(*bytes);
            bundle->Unload();
        }
        return list;
    }();
    return songs;
}

// The decoded audio of Songs(), in the same order; decoded on first use, four songs at a time.
const std::vector<SongAudio>& Audio() {
    static const std::vector<SongAudio> audio = [] {
        // Fetched before the workers start, so they share a finished list that they only read.
        const std::vector<BakedSong>& songs = Songs();
        // Sized in advance: each worker writes to its own element and the vector never
        // reallocates, so no lock is needed.
        std::vector<SongAudio> list(songs.size());
        std::atomic<size_t> next = 0;
        std::vector<std::jthread> workers;
        for (int w = 0; w < 4; ++w)
            workers.emplace_back([&] {
                // The atomic increment hands an index to exactly one worker. Slow songs do not
                // hold up the others, and a worker stops once its index reaches the size.
                for (size_t i; (i = next++) < songs.size();) {
                    if (songs[i].ogg.empty()) continue;
                    SongAudio& song = list[i];
                    song.clip =
                        engine::AudioClip::FromMemory(std::as_bytes(std::span(songs[i].ogg)), songs[i].id);
                    if (!song.clip) continue;
                    song.interleaved = Interleaved(*song.clip);
                    song.onsets =
                        DetectOnsets(Mono(song.interleaved, song.clip->channels), song.clip->frequency);
                }
            });
        // Destroying a jthread joins it. This must come before the return, or the list could be
        // moved out while workers still write to it.
        workers.clear();
        return list;
    }();
    return audio;
}

// The ids the sources promise: the file stem of each .score in any subfolder. Sorted, since
// directory iteration has no defined order.
std::vector<std::string> ScoreIds() {
    std::vector<std::string> ids;
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(QUOR_SOURCE_DIR) / "content" / "music"))
        if (entry.path().extension() == ".score") ids.push_back(entry.path().stem().string());
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace

TEST(BakedSongs, TheCatalogueHoldsEveryScoreWithTheHashOfItsBundle) {
    ASSERT_FALSE(SongsDatabase::BuildError()) << *SongsDatabase::BuildError();
    std::vector<std::string> listed;
    for (const BakedSong& song : Songs()) {
        listed.push_back(song.id);
        const auto hash = engine::Hash128::OfFile(song.bundle);
        // An ASSERT, because the hash is dereferenced next; the first missing bundle therefore
        // ends the whole test.
        ASSERT_TRUE(hash) << song.id << ": no bundle at " << song.bundle;
        EXPECT_EQ(hash->ToString(), song.hash) << song.id;
        EXPECT_TRUE(engine::Resources::Find("songs-preview/" + song.id)) << song.id << " has no preview clip";
        const auto found = SongsDatabase::FindSong(song.id);
        // Membership of the common album is required of all songs; a song that belongs to a pack
        // must also list the pack's id as an album.
        EXPECT_NE(std::find(found->Albums.begin(), found->Albums.end(), "talesofquor"), found->Albums.end())
            << song.id;
        if (const SongPack* pack = SongPack::GetSongPackOfSong(song.id)) {
            EXPECT_NE(std::find(found->Albums.begin(), found->Albums.end(), pack->Id), found->Albums.end())
                << song.id;
        }
        EXPECT_EQ(found->Artist, "Quor") << song.id;
    }
    std::sort(listed.begin(), listed.end());
    // Both lists are sorted, so this catches a score absent from the catalogue as well as a listed
    // song without a score. Two scores with the same stem fail too, as Songs() holds an id once.
    EXPECT_EQ(listed, ScoreIds());
    for (const std::string* id : SongPack::IncludedInBuild()[0]->Songs())
        EXPECT_TRUE(SongsDatabase::FindSong(*id)) << "the shipped song " << *id << " is missing";
}

TEST(BakedSongs, EverySheetKeepsTheSheetRules) {
    // Without this an empty catalogue would skip the loop and pass.
    ASSERT_FALSE(Songs().empty());
    for (const BakedSong& song : Songs()) {
        ASSERT_TRUE(song.sheet) << song.id << ": the sheet does not read: " << song.sheetError;
        // Each problem becomes its own failure, so one run shows them all. SheetProblems uses the
        // challenge number minus 1 as a table index, so it must lie in 1 to 55.
        for (const std::string& problem : SheetProblems(*song.sheet, {song.id, song.seconds, song.challenge}))
            ADD_FAILURE() << problem;
    }
}

TEST(BakedSongs, EveryTickHasAnOnsetWithin10Milliseconds) {
    ASSERT_FALSE(Songs().empty());
    for (size_t i = 0; i < Songs().size(); ++i) {
        const BakedSong& song = Songs()[i];
        ASSERT_TRUE(song.sheet && Audio()[i].clip) << song.id;
        for (int d = 0; d < 3; ++d) {
            // Beats become seconds in the clip: at 120 BPM with offset 0, beat 8 falls at 8 * 60 /
            // 120 = 4.0 s.
            std::vector<double> times;
            for (const auto& tick : song.sheet->Version(d)->Ticks)
                times.push_back(song.sheet->Offset + tick->Beat * 60.0 / song.sheet->Bpm);
            // The bar is 95% of the ticks, not all of them. A difficulty without ticks fails as
            // well, since its share is 0.
            EXPECT_GE(ShareNearOnsets(times, Audio()[i].onsets, 0.010), 0.95)
                << song.id << ", difficulty " << d;
            // The same ticks 40 ms late mostly miss: the onsets found are the notes', not a carpet of noise.
            std::vector<double> late;
            // An onset within 10 ms of a tick is at least 30 ms from the shifted time, so a late
            // tick can only hit some other onset.
            for (double t : times) late.push_back(t + 0.04);
            EXPECT_LT(ShareNearOnsets(late, Audio()[i].onsets, 0.010), 0.6)
                << song.id << ", difficulty " << d;
        }
    }
}

TEST(BakedSongs, NoSongClipsFallsSilentOrStraysFromTheOthersLoudness) {
    std::map<std::string, double> loudness;
    for (size_t n = 0; n < Songs().size(); ++n) {
        const SongAudio& song = Audio()[n];
        const std::string& id = Songs()[n].id;
        ASSERT_TRUE(song.clip) << id << ": the audio does not decode";
        EXPECT_EQ(song.clip->frequency, bake::music::kSampleRate) << id;
        // The tolerance of 1 ms is the finest step the catalogue's duration can express here.
        EXPECT_NEAR(song.clip->length, Songs()[n].seconds, 0.001) << id << ": the song list's duration";
        float peak = 0;
        for (float s : song.interleaved) peak = std::max(peak, std::abs(s));
        EXPECT_LT(peak, 0.999f) << id << " clips";
        // Kept by id for the comparison after the loop, which needs the values of all songs.
        loudness[id] =
            bake::music::GatedLoudness(song.interleaved, song.clip->channels, song.clip->frequency);
        // Silence: a second below -45 dBFS anywhere but the last 2.5 seconds.
        const auto frames = static_cast<size_t>(song.clip->samples),
                   second = static_cast<size_t>(song.clip->frequency);
        const auto channels = static_cast<size_t>(song.clip->channels);
        // One-second windows, a quarter second apart. At 48000 Hz a 10 s clip has 480000 frames,
        // so `begin` runs to 312000: the last window covers 6.5 to 7.5 s and leaves the final 2.5
        // s free. A clip shorter than 3.5 s has no window at all.
        for (size_t begin = 0; begin + second + 5 * second / 2 <= frames; begin += second / 4) {
            double square = 0;
            for (size_t i = begin * channels; i < (begin + second) * channels; ++i)
                square += static_cast<double>(song.interleaved[i]) * song.interleaved[i];
            // Mean square over all channels, hence 10 and not 20 times the logarithm. The 1e-12
            // keeps the logarithm finite: pure zeros give -120 dB.
            const double db = 10 * std::log10(square / static_cast<double>(second * channels) + 1e-12);
            if (db < -45) {
                ADD_FAILURE() << id << " falls silent at "
                              << static_cast<double>(begin) / static_cast<double>(second) << " s";
                // Windows overlap, so one gap would be reported several times; the first report is
                // enough.
                break;
            }
        }
    }
    // minmax_element returns the end iterator for an empty map, and the lines below dereference
    // it.
    ASSERT_FALSE(loudness.empty());
    auto [quietest, loudest] = std::minmax_element(
        loudness.begin(), loudness.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    // Limits the gap between the two extremes, so a single outlier fails the test and the message
    // names both songs.
    EXPECT_LE(loudest->second - quietest->second, 3.0)
        << quietest->first << " " << quietest->second << " dB, " << loudest->first << " " << loudest->second
        << " dB";
}

TEST(BakedSongs, HardSheetsGetDenserThroughTheWorlds) {
    std::map<int, std::vector<double>> rates;  // world -> Hard rates of its songs
    // Five challenges make a world: 1 to 5 give key 0, 6 to 10 give key 1. Songs without a
    // challenge or a readable sheet are left out. The map is ordered, so the loop below meets the
    // worlds in ascending order.
    for (const BakedSong& song : Songs())
        if (song.challenge && song.sheet)
            rates[(*song.challenge - 1) / 5].push_back(RateOf(*song.sheet->Version(2), song.sheet->Bpm));
    double previous = 0;
    for (const auto& [world, values] : rates) {
        double mean = 0;
        for (double r : values) mean += r / static_cast<double>(values.size());
        EXPECT_GE(mean, previous - 0.25) << "world " << world + 1 << " is sparser than the one before";
        // Keeps the highest mean so far, so small drops cannot add up: after 3.0, a mean of 2.8
        // passes, but 2.6 in the next world is below 2.75 and fails.
        previous = std::max(previous, mean);
    }
}

TEST(BakedSongs, NoTwoSongsShareATune) {
    // The buttons of a Hard sheet follow the melody's contour, so two songs built on one tune (in any key)
    // would share their opening sequence.
    std::map<std::string, std::string> openings;
    for (const BakedSong& song : Songs()) {
        ASSERT_TRUE(song.sheet) << song.id;
        auto ticks = song.sheet->Version(2)->Ticks;
        std::string letters;
        // Only the inputs are compared, not their beats, so the same sequence in another rhythm
        // still counts as shared. A sheet with fewer than 48 ticks gives all it has.
        for (size_t i = 0; i < std::min<size_t>(ticks.size(), 48); ++i) letters += KeyOf(*ticks[i]) + ",";
        for (const auto& [other, opening] : openings)
            EXPECT_NE(opening, letters) << song.id << " and " << other;
        // Stored after the comparison, so a song never meets itself and each pair is compared
        // once.
        openings[song.id] = letters;
    }
}
