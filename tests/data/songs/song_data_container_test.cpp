/*
 * Checks how SongDataContainer::GetSongData finds a song's sheet and audio, in a bundle held in
 * memory or, for custom songs, under the working folder. A sheet is required: without one the
 * result is null and an error is logged. Audio is optional and leaves Clip null. The clips are
 * given different lengths, so the sample count tells which file was chosen. PrepareClip keeps a
 * decoded clip per song version until GetSongData takes it.
 */
#include <gtest/gtest.h>

#include "data/songs/song_data_container.h"
#include "engine/audio/audio_clip.h"
#include "songs_fixture.h"

using namespace songs_testing;
using testing_files::Logged;
using testing_files::WriteFile;

namespace {

// Gives a song that looks already loaded, with no catalogue or download involved. Its album must
// not be "customsongs", or the bundle would be ignored.
Song SongWithBundle(const std::string& id, const Entries& entries) {
    Song song;
    song.Id = id;
    song.Albums = {"seaside"};
    song.Bundle = engine::AssetBundle::LoadFromMemory(testing_files::ArchiveBytes(entries), "song-" + id);
    return song;
}

// Changes the working folder for the life of the object.
class WorkingFolder {
public:
    // The initialiser reads the old folder before the body changes it.
    explicit WorkingFolder(const fs::path& folder) : old_(fs::current_path()) { fs::current_path(folder); }
    // Also runs when an ASSERT leaves the test early, so later tests do not inherit the folder.
    ~WorkingFolder() { fs::current_path(old_); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    fs::path old_;
};

}  // namespace

TEST_F(SongsTest, PicksTheAudioByModeAndThenOggBeforeMp3) {
    const std::string sheet = SheetText("ocean");
    // Story mode tries the .story names first and falls back to the plain ones; normal mode never
    // takes story audio, even when nothing else is there. In the first row the mp3 stands first in
    // the archive and still loses to the ogg. The folder "music/" in front of a name does not
    // matter.
    const struct {
        Entries audio;
        bool story;
        int frames;  // of the chosen clip; 0: no clip
    } cases[] = {
        {{{"ocean.mp3", Wav(200)}, {"ocean.ogg", Wav(100)}}, false, 100},
        {{{"ocean.ogg", Wav(100)}, {"ocean.story.mp3", Wav(300)}}, true, 300},
        {{{"ocean.ogg", Wav(100)}, {"ocean.story.mp3", Wav(300)}}, false, 100},
        {{{"ocean.story.ogg", Wav(400)}, {"ocean.story.mp3", Wav(300)}, {"ocean.mp3", Wav(200)}}, true, 400},
        {{{"ocean.story.ogg", Wav(400)}, {"ocean.story.mp3", Wav(300)}}, false, 0},
        {{{"music/ocean.mp3", Wav(200)}}, true, 200},
        {{}, false, 0},
    };
    for (const auto& [audio, story, frames] : cases) {
        Entries entries = audio;
        entries.push_back({"ocean.sheet.txt", sheet});
        const Song song = SongWithBundle("ocean", entries);
        const auto data = SongDataContainer::GetSongData("ocean", song, story);
        ASSERT_TRUE(data) << frames;
        ASSERT_TRUE(data->Sheet) << frames;
        EXPECT_EQ(data->Sheet->IdMusicFile, "ocean");
        EXPECT_EQ(data->Clip ? data->Clip->samples : 0, frames) << "story " << story;
        // The next case loads another bundle under the same name.
        song.Bundle->Unload();
    }
    // The cases without a clip are counted here too: missing audio is not logged as an error.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
}

TEST_F(SongsTest, TakesTheFirstAssetWhoseNameHoldsTheSheetName) {
    // "deep-ocean.sheet.txt" contains "ocean.sheet.txt" and is listed first, so it wins over the
    // exact name behind it.
    const Song song = SongWithBundle("ocean", {{"remixes/deep-ocean.sheet.txt", SheetText("ocean", "Deep")},
                                               {"ocean.sheet.txt", SheetText("ocean", "Plain")}});
    const auto data = SongDataContainer::GetSongData("ocean", song, false);
    ASSERT_TRUE(data && data->Sheet);
    EXPECT_EQ(data->Sheet->Title, "Deep");
    EXPECT_FALSE(data->Clip);
}

TEST_F(SongsTest, AMissingBundleOrSheetIsALoggedErrorNamingTheSong) {
    const struct {
        const char* what;
        // The optional keeps a song without a bundle apart from a bundle that lacks a sheet.
        std::optional<Entries> bundle;  // nullopt: no bundle in memory
        const char* words;
    } cases[] = {
        {"no bundle", std::nullopt, "has no bundle"},
        {"no sheet", Entries{{"ocean.ogg", Wav(10)}}, "holds no sheet"},
        {"bad sheet", Entries{{"ocean.sheet.txt", "Title\n@ocean\nOffset x\n"}}, "sheet of song ocean"},
    };
    for (const auto& [what, bundle, words] : cases) {
        engine::Log::Clear();
        Song song;
        song.Id = "ocean";
        song.Albums = {"seaside"};
        if (bundle) song = SongWithBundle("ocean", *bundle);
        // A sheet that does not parse, here for its offset "x", must give null and a log entry;
        // the reader's exception must not reach the caller.
        EXPECT_FALSE(SongDataContainer::GetSongData("ocean", song, false)) << what;
        EXPECT_TRUE(Logged(engine::LogLevel::Error, {words, "ocean"})) << what;
    }
}

TEST_F(SongsTest, ReadsACustomSongFromTheWorkingFolderNeverFromABundle) {
    WriteFile(folder / "customsongs" / "mysong" / "mysong.sheet.txt", SheetText("mysong", "From the folder"));
    WriteFile(folder / "customsongs" / "mysong" / "mysong.ogg", Wav(500));
    Song song = SongWithBundle("mysong", SongEntries("mysong"));  // a bundle of that name is ignored
    // "customsongs" marks a custom song wherever it stands in the list, not just in first place.
    song.Albums = {"mine", "customsongs"};

    // The path customsongs/mysong is looked up relative to the working folder, so this must stay
    // alive for all the calls below.
    const WorkingFolder working(folder.Path());
    const auto data = SongDataContainer::GetSongData("mysong", song, false);
    ASSERT_TRUE(data && data->Sheet);
    EXPECT_EQ(data->Sheet->Title, "From the folder");
    ASSERT_TRUE(data->Clip);
    EXPECT_EQ(data->Clip->samples, 500);

    // Audio that does not decode gives no clip; the sheet still comes.
    WriteFile(folder / "customsongs" / "mysong" / "mysong.ogg", "not audio");
    // Reads the folder anew; the clip of the first call is not handed out again.
    const auto silent = SongDataContainer::GetSongData("mysong", song, false);
    ASSERT_TRUE(silent && silent->Sheet);
    EXPECT_FALSE(silent->Clip);

    // Without its sheet file the song cannot be played.
    fs::remove(folder / "customsongs" / "mysong" / "mysong.sheet.txt");
    engine::Log::Clear();
    // The bundle is still in memory but does not serve as a fallback.
    EXPECT_FALSE(SongDataContainer::GetSongData("mysong", song, false));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, {"custom song mysong"}));
}

TEST_F(SongsTest, TheLevelTakesTheClipPreparedFromTheBundleBeforeItWasUnloaded) {
    const std::string sheet = SheetText("ocean");
    Song song = SongWithBundle("ocean", {{"ocean.ogg", Wav(100)}, {"ocean.sheet.txt", sheet}});
    // A prepared clip is filed under the song's version, so the hash has to be set before
    // PrepareClip.
    song.Hash = kHash;
    SongDataContainer::PrepareClip(song, false);
    EXPECT_FALSE(SongDataContainer::ClipReady(song)) << "ready from the next frame only";
    engine->Frame(1 / 60.f);
    EXPECT_TRUE(SongDataContainer::ClipReady(song));
    // The prepared clip must not depend on its bundle staying loaded.
    song.Bundle->Unload();

    // Loaded again (here with other audio under the same version), the bundle's audio is not decoded again.
    song.Bundle = engine::AssetBundle::LoadFromMemory(
        testing_files::ArchiveBytes({{"ocean.ogg", Wav(300)}, {"ocean.sheet.txt", sheet}}), "song-ocean");
    auto data = SongDataContainer::GetSongData("ocean", song, false);
    ASSERT_TRUE(data && data->Clip);
    // 100 samples come from the old bundle, although the one now in memory holds 300.
    EXPECT_EQ(data->Clip->samples, 100);
    // Taken once: the next level decodes its own.
    data = SongDataContainer::GetSongData("ocean", song, false);
    ASSERT_TRUE(data && data->Clip);
    EXPECT_EQ(data->Clip->samples, 300);

    // A clip prepared for one version of the song is not taken by another.
    SongDataContainer::PrepareClip(song, false);
    // No frame has run since PrepareClip, and the 300-sample clip still has to turn up at the end
    // of the test.
    song.Bundle->Unload();
    song.Bundle = engine::AssetBundle::LoadFromMemory(
        testing_files::ArchiveBytes({{"ocean.ogg", Wav(200)}, {"ocean.sheet.txt", sheet}}), "song-ocean");
    song.Hash = "ffeeddccbbaa99887766554433221100";
    // True means that no preparation is pending, not that a clip exists. Code that waits on it
    // therefore does not hang for a song that was never prepared.
    EXPECT_TRUE(SongDataContainer::ClipReady(song)) << "nothing is prepared for this version";
    data = SongDataContainer::GetSongData("ocean", song, false);
    ASSERT_TRUE(data && data->Clip);
    EXPECT_EQ(data->Clip->samples, 200);
    song.Hash = kHash;
    data = SongDataContainer::GetSongData("ocean", song, false);
    ASSERT_TRUE(data && data->Clip);
    // The bundle in memory holds 200 samples, so 300 proves that the request for the other version
    // left the prepared clip in place.
    EXPECT_EQ(data->Clip->samples, 300);
    song.Bundle->Unload();
}
