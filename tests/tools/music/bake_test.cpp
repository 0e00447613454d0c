/*
 * Bakes short scores into music files and checks the results, first by calling BakeSong directly
 * and then through the full baker with the music stages. ShortSong makes valid scores by editing
 * the fixture's tiny song, BakeMusic bakes a source folder into an output folder, and Read fetches
 * files back for comparison. The stage tests bake repeatedly into the same folder, so anything to
 * be compared across bakes has to be read before the next one overwrites it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "bake/baker.h"
#include "bake/music/bundle.h"
#include "bake/music/music_stages.h"
#include "bake/music/ogg.h"
#include "bake/music/song_baker.h"
#include "music_fixture.h"

using namespace bake::music;
namespace fs = std::filesystem;

namespace {

// Changes the first occurrence only and returns the text as it was when there is none, so the
// search strings used here must match the fixture's wording exactly.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The tiny song, one section long, as song `id` of challenge `challenge`.
std::string ShortSong(const std::string& id, int challenge, const std::string& tune = "c5 - f#5 e5") {
    // The one song line becomes two, which moves the rest of the score down by a line; expected
    // error lines have to allow for that.
    std::string text =
        Replaced(music_testing::kTinySong, "song tiny", fmt::format("song {}\nchallenge {}", id, challenge));
    text = Replaced(text, "play verse chorus verse chorus", "play verse");
    // The default tune equals the text searched for, so without a third argument the melody stays
    // the fixture's.
    return Replaced(text, "c5 - f#5 e5", tune);
}

// Gives an empty string for a file that cannot be opened, so callers check existence or content
// themselves. Binary mode keeps the bytes exact on platforms that translate line ends.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class Folder {
public:
    Folder() {
        // The random number keeps folders of different tests apart, as they share the system's
        // temporary directory.
        std::random_device seed;
        path_ = fs::temp_directory_path() / ("music-test-" + std::to_string(seed()));
        fs::create_directories(path_);
    }
    ~Folder() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }
    void Write(const std::string& relative, const std::string& text) const {
        // An output stream does not create folders, so the parents have to be made first.
        fs::create_directories((path_ / relative).parent_path());
        std::ofstream(path_ / relative, std::ios::binary) << text;
    }

private:
    fs::path path_;
};

// The toolId is fixed, so a second bake of the same folders can find its work up to date. The
// fonts path is left empty, since only the music stages run.
bake::BakeReport BakeMusic(const fs::path& source, const fs::path& out) {
    bake::BakeOptions options;
    options.paths = {source, out, {}};
    options.threads = 4;
    options.toolId = "test";
    return bake::Bake(options, MakeMusicStages());
}

}  // namespace

TEST(SongBake, TheSameScoreGivesTheSameBytes) {
    bake::Diagnostics errors;
    const std::string text = ShortSong("tiny", 1);
    auto first = BakeSong(text, "music/tiny.score", "print", errors);
    auto second = BakeSong(text, "music/tiny.score", "print", errors);
    ASSERT_TRUE(first && second) << (errors.empty() ? "" : errors[0].Text());
    EXPECT_EQ(first->bundle, second->bundle);
    // Equal bytes here mean that nothing in the files may depend on chance or on the time of the
    // bake.
    EXPECT_EQ(first->preview, second->preview);
    // Another id seeds other noise: the drums differ, so the audio does.
    auto other = BakeSong(Replaced(text, "song tiny", "song other"), "music/other.score", "print", errors);
    ASSERT_TRUE(other);
    // Compares the audio alone, as the bundles would differ anyway through the song's id in their
    // entry names.
    EXPECT_NE(first->ogg, other->ogg);

    const auto entries = ReadBundle(first->bundle);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 2u);
    EXPECT_EQ((*entries)[0].name, "tiny.sheet.txt");
    EXPECT_EQ(std::string((*entries)[0].bytes.begin(), (*entries)[0].bytes.end()), first->sheetText);
    EXPECT_EQ((*entries)[1].name, "tiny.ogg");
    // The third argument of BakeSong travels with the bundle as its comment and can be read back
    // without the score.
    EXPECT_EQ(BundleComment(first->bundle), "print");
    const auto audio = DecodeOgg((*entries)[1].bytes);
    ASSERT_TRUE(audio);
    EXPECT_EQ(audio->sampleRate, 48000);
    EXPECT_EQ(audio->channels, 2);
    // Samples of the two channels are interleaved, so half their number is the length in frames.
    // It must equal the planned length exactly, with no padding added by the codec.
    EXPECT_EQ(static_cast<int64_t>(audio->samples.size() / 2), first->plan.frames);
}

TEST(MusicStages, BakeEachSongAloneAndKeepTheCatalogueInStep) {
    Folder source, out, again;
    source.Write("music/one/shipped.score", ShortSong("shipped", 1));
    source.Write("music/two/served.score", ShortSong("served", 6, "e5 - g5 e5"));

    bake::BakeReport report = BakeMusic(source.Path(), out.Path());
    ASSERT_TRUE(report.Ok()) << (report.errors.empty() ? "" : report.errors[0].Text());
    EXPECT_EQ(report.built, 3);  // two songs and the catalogue
    ASSERT_TRUE(fs::exists(out.Path() / "bundles/song-shipped"));
    // This song lands in a platform folder while song-shipped sits directly under bundles,
    // matching the Shipped flags checked below.
    ASSERT_TRUE(fs::exists(out.Path() / "bundles/Linux/song-served"));
    EXPECT_TRUE(fs::exists(out.Path() / "resources/songs-preview/served.ogg"));
    // Read now, because the later bake into the same folder writes this file again.
    const auto crc = nlohmann::json::parse(Read(out.Path() / "resources/crc.json"));
    // Keeps the bundle's bytes for the last check, which shows that baking the other song left it
    // untouched.
    const std::vector<std::uint8_t> shipped = [&] {
        const std::string bytes = Read(out.Path() / "bundles/song-shipped");
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    }();
    const auto songs = nlohmann::json::parse(Read(out.Path() / "resources/songs.json"));
    ASSERT_EQ(songs.size(), 2u);
    // Sorting by id would put served first, so this tells the two orders apart.
    EXPECT_EQ(songs[0]["Id"], "shipped");  // challenge order
    EXPECT_EQ(songs[0]["Shipped"], true);
    EXPECT_EQ(songs[1]["Shipped"], false);
    EXPECT_EQ(songs[0]["Albums"], (nlohmann::json{"talesofquor", "tirlo"}));
    EXPECT_EQ(songs[0]["Duration"], "00:00:34.000");  // 64 beats at 120 bpm and the 2 s tail

    // Two bakes into two folders: the same hashes.
    ASSERT_TRUE(BakeMusic(source.Path(), again.Path()).Ok());
    EXPECT_EQ(Read(again.Path() / "resources/crc.json"), Read(out.Path() / "resources/crc.json"));

    // Nothing changed: nothing baked. One score changed: that song and the catalogue.
    EXPECT_EQ(BakeMusic(source.Path(), out.Path()).built, 0);
    source.Write("music/two/served.score", ShortSong("served", 6, "g5 - e5 c5"));
    report = BakeMusic(source.Path(), out.Path());
    ASSERT_TRUE(report.Ok());
    // The catalogue lists both songs, so it is made again along with the changed one; the shipped
    // song is the one counted as up to date.
    EXPECT_EQ(report.built, 2);
    EXPECT_EQ(report.upToDate, 1);
    const auto changed = nlohmann::json::parse(Read(out.Path() / "resources/crc.json"));
    EXPECT_EQ(changed["song-shipped"], crc["song-shipped"]);
    EXPECT_NE(changed["song-served"], crc["song-served"]);
    EXPECT_EQ(Read(out.Path() / "bundles/song-shipped"), std::string(shipped.begin(), shipped.end()));
}

TEST(MusicStages, ABrokenScoreStopsWithItsFileAndLineAndLeavesTheLastGoodBake) {
    Folder source, out;
    source.Write("music/one/good.score", ShortSong("good", 1));
    source.Write("music/one/other.score", ShortSong("other", 2));
    ASSERT_TRUE(BakeMusic(source.Path(), out.Path()).Ok());
    const std::string list = Read(out.Path() / "resources/songs.json");
    const std::string bundle = Read(out.Path() / "bundles/song-other");

    // The misspelt name breaks a reference rather than the syntax, so the fault shows only when
    // the phrase is looked up.
    source.Write("music/one/other.score", Replaced(ShortSong("other", 2), "  bass walk", "  bass wlak"));
    const bake::BakeReport report = BakeMusic(source.Path(), out.Path());
    EXPECT_FALSE(report.Ok());
    // Searches the list instead of taking the first entry, so the test does not depend on how many
    // errors there are or in what order.
    const auto named =
        std::find_if(report.errors.begin(), report.errors.end(), [](const bake::Diagnostic& e) {
            return e.file == "music/one/other.score" &&
                   e.message.find("no phrase 'wlak'") != std::string::npos;
        });
    ASSERT_NE(named, report.errors.end());
    EXPECT_EQ(named->line, 26);  // the tiny song's line 25, below the added challenge line
    // The catalogue keeps its old text too, so it still agrees with the old bundle beside it.
    EXPECT_EQ(Read(out.Path() / "resources/songs.json"), list);
    EXPECT_EQ(Read(out.Path() / "bundles/song-other"), bundle);
    // A failed score must not be recorded as done, or this run would skip it and succeed.
    EXPECT_FALSE(BakeMusic(source.Path(), out.Path()).Ok());  // and again until it is mended
}

TEST(MusicStages, SoundsBakeAndTheMixerMayOnlyNameBakedSounds) {
    Folder source, out;
    source.Write(
        "sounds/blip.score",
        "sound blip\nlength 3/4\ntail 0.5\ntempo 120\ninstrument v pulse\nphrase p step 1/4\n  c6 e6 g6\n"
        "section s bars 1\n  v p\nplay s\n");
    // No score here makes gone.ogg, so this mixer has one good and one bad reference.
    source.Write("sounds/mixer.json", R"({"sounds": {"blip": {"clips": ["sounds/blip.ogg"]},
                                                     "gone": {"clips": ["sounds/gone.ogg"]}}})");
    bake::BakeReport report = BakeMusic(source.Path(), out.Path());
    EXPECT_FALSE(report.Ok());
    // The sound is written even though the run fails: the fault lies in the mixer alone.
    const std::string blip = Read(out.Path() / "sounds/blip.ogg");
    const auto audio = DecodeOgg(std::vector<std::uint8_t>(blip.begin(), blip.end()));
    ASSERT_TRUE(audio);
    // Three sixteenths once (not looped to fill the bar), then the half-second tail.
    EXPECT_EQ(audio->samples.size() / 2, static_cast<size_t>((0.375 + 0.5) * 48000));
    // The valid blip entry must add no message of its own.
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_NE(report.errors[0].message.find("'gone' plays 'sounds/gone.ogg'"), std::string::npos);
    source.Write("sounds/mixer.json", R"({"sounds": {"blip": {"clips": ["sounds/blip.ogg"]}}})");
    // With the bad entry gone, the same folders bake without error and the mixer file reaches the
    // output.
    EXPECT_TRUE(BakeMusic(source.Path(), out.Path()).Ok());
    EXPECT_TRUE(fs::exists(out.Path() / "sounds/mixer.json"));
}
