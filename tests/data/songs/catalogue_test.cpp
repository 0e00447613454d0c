/*
 * Writes songs.json and crc.json and checks what SongsDatabase builds from the pair: albums,
 * songs, their fields and the error when the build fails. The build runs on demand and its result
 * is kept, so the files must be in place before the first query, and Reset is needed before other
 * files count. One fault anywhere leaves the whole catalogue empty. The duration test stands
 * apart, as ParseDuration is static and touches no file.
 */
#include <gtest/gtest.h>

#include "data/songs/songs_database.h"
#include "songs_fixture.h"

using namespace songs_testing;
using testing_files::Logged;
using testing_files::WriteFile;

namespace {

// Keeps the album's own order, so a comparison also checks the order of the songs.
std::vector<std::string> Ids(const Album& album) {
    std::vector<std::string> ids;
    for (const auto& song : album.Songs) ids.push_back(song->Id);
    return ids;
}

}  // namespace

TEST_F(SongsTest, GroupsSongsIntoAlbumsInOrderOfFirstAppearance) {
    // "solo" names its album twice but must be listed there once. "ocean" opens both albums, which
    // puts "main" before "seaside".
    WriteCatalogue({{"ocean", {"main", "seaside"}}, {"major9", {"seaside"}}, {"solo", {"main", "main"}}});
    const auto& albums = SongsDatabase::Albums();
    ASSERT_EQ(albums.size(), 2u);
    EXPECT_EQ(albums[0].Id, "main");
    EXPECT_EQ(albums[0].Title, "main");
    EXPECT_EQ(Ids(albums[0]), (std::vector<std::string>{"ocean", "solo"}));
    EXPECT_EQ(albums[1].Id, "seaside");
    EXPECT_EQ(Ids(albums[1]), (std::vector<std::string>{"ocean", "major9"}));
    // One song, one object, whichever album lists it.
    EXPECT_EQ(albums[0].Songs[0], albums[1].Songs[0]);
    EXPECT_EQ(SongsDatabase::FindSong("ocean"), albums[0].Songs[0]);
    // Ids are matched with regard to case.
    EXPECT_EQ(SongsDatabase::FindSong("Ocean"), nullptr);
    EXPECT_EQ(SongsDatabase::FindSong("nosuchsong"), nullptr);
    // The same address shows that a later call returns the kept list and does not build a new one.
    EXPECT_EQ(&SongsDatabase::Albums(), &albums);
}

TEST_F(SongsTest, ReadsEverySongFieldAndTakesTheHashFromCrc) {
    // The Hash given here must lose against the one in crc.json, and the field "Unknown" must do
    // no harm. The second song leaves out most fields to show their defaults.
    WriteFile(content / "resources" / "songs.json", R"([
        {"Id": "ocean", "Title": "Ocean", "Artist": "Waves", "EasyGrade": 2, "NormalGrade": 5, "HardGrade": 8,
         "UberGrade": 11, "CurrentVersion": 3, "Duration": "00:03:25.5", "Albums": ["seaside"],
         "Hash": "ffffffffffffffffffffffffffffffff", "Unknown": [1, 2]},
        {"Id": "plain", "Albums": ["seaside"], "UberGrade": null}])");
    // Keys are "song-" plus the song's id.
    WriteFile(
        content / "resources" / "crc.json",
        R"({"song-ocean": "0123456789abcdef0123456789ABCDEF", "song-plain": "00000000000000000000000000000001"})");
    const auto ocean = SongsDatabase::FindSong("ocean");
    // A null song here most often means a failed build, so the message prints the reason.
    ASSERT_TRUE(ocean) << SongsDatabase::BuildError().value_or("");
    EXPECT_EQ(ocean->Title, "Ocean");
    EXPECT_EQ(ocean->Artist, "Waves");
    EXPECT_EQ(ocean->EasyGrade, 2);
    EXPECT_EQ(ocean->NormalGrade, 5);
    EXPECT_EQ(ocean->HardGrade, 8);
    EXPECT_EQ(ocean->UberGrade, 11);
    EXPECT_EQ(ocean->CurrentVersion, 3);
    // 3 minutes 25.5 seconds: 180,000 + 25,500 ms.
    EXPECT_EQ(ocean->Duration, std::chrono::milliseconds(205500));
    // The hash keeps its mixed case; it is not brought to lower case.
    EXPECT_EQ(ocean->Hash, "0123456789abcdef0123456789ABCDEF");
    // The download address has a platform folder in front of the bundle name, the local path has
    // none.
    EXPECT_EQ(ocean->BundleUrl(), "Linux/song-ocean");
    EXPECT_EQ(ocean->BundleLocalPath(), content / "bundles" / "song-ocean");

    const auto plain = SongsDatabase::FindSong("plain");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->Title, "");
    // An explicit null counts like a missing grade.
    EXPECT_EQ(plain->UberGrade, std::nullopt);
    EXPECT_EQ(plain->Duration, std::chrono::milliseconds(0));
}

TEST_F(SongsTest, ACatalogueThatCannotBeBuiltStaysEmptyAndSaysWhy) {
    const char* const kNoCrc = nullptr;
    // The third column is a fragment of the message. In the first row song a is complete and only
    // b lacks its hash, yet a must not be found either. An entry without an id is named by its
    // place, counted from 1.
    const struct {
        const char* songs;  // null: no resource
        const char* crc;    // null: no resource
        const char* fault;
    } cases[] = {
        {R"([{"Id": "a", "Albums": ["x"]}, {"Id": "b", "Albums": ["x"]}])",
         R"({"song-a": "00000000000000000000000000000001"})", "crc has no hash for song-b"},
        {R"([{"Id": "a", "Albums": ["x"]}])", kNoCrc, "crc does not exist"},
        {R"([{"Id": "a"}])", R"({"song-a": "00000000000000000000000000000001"})", "a: it has no Albums"},
        {R"([{"Id": "a", "Albums": "x"}])", R"({"song-a": "00000000000000000000000000000001"})",
         "has no Albums"},
        {R"([{"Id": "a", "Albums": ["x"]}])", R"({"song-a": "1234"})", "not 32 hex digits"},
        {R"([{"Id": "a", "Albums": ["x"]}])", R"(["song-a"])", "crc is not a JSON object"},
        {R"({"Id": "a"})", R"({})", "not a JSON array"},
        {R"([{"Id": "a", "EasyGrade": "3", "Albums": ["x"]}])",
         R"({"song-a": "00000000000000000000000000000001"})", "EasyGrade is not an integer"},
        {R"([{"Id": "a", "Duration": "3 minutes", "Albums": ["x"]}])",
         R"({"song-a": "00000000000000000000000000000001"})", "Duration"},
        {R"([7])", R"({})", "song 1 of the list"},
        {nullptr, R"({})", "songs"},
    };
    for (const auto& [songs, crc, fault] : cases) {
        // Drops the result of the previous case, which would otherwise answer the queries below.
        // The log is cleared so that an old message cannot satisfy the check.
        SongsDatabase::Reset();
        engine::Log::Clear();
        // A null column means that the resource is truly absent, so the files of the previous case
        // have to go.
        fs::remove_all(content / "resources");
        if (songs) WriteFile(content / "resources" / "songs.json", songs);
        if (crc) WriteFile(content / "resources" / "crc.json", crc);
        EXPECT_TRUE(SongsDatabase::Albums().empty()) << fault;
        // value_or("") turns a build without an error into a failed search instead of an
        // exception.
        EXPECT_NE(SongsDatabase::BuildError().value_or("").find(fault), std::string::npos)
            << fault << " / " << SongsDatabase::BuildError().value_or("(built)");
        EXPECT_TRUE(Logged(engine::LogLevel::Error, {"song catalogue", fault})) << fault;
        EXPECT_EQ(SongsDatabase::FindSong("a"), nullptr);
    }
}

TEST(SongsDatabase, ReadsDurationsAsTimeSpans) {
    using std::chrono::milliseconds;
    // The form is an optional minus, optional days with a point, then hours, minutes and seconds,
    // which must all be there. "1.02:03:04" is 86,400 + 7,384 seconds. Hours end at 23 and minutes
    // at 59. A fraction has one to seven digits, and what lies below a millisecond is lost, so
    // .1234567 adds 123 ms.
    const struct {
        const char* text;
        std::optional<milliseconds> expected;
    } cases[] = {
        {"00:03:25", milliseconds(205000)},
        {"00:03:25.5", milliseconds(205500)},
        {"01:00:00.1234567", milliseconds(3600123)},
        {"1.02:03:04", milliseconds(93784000)},
        {"-00:00:01", milliseconds(-1000)},
        {"0:0:7", milliseconds(7000)},
        {"3:25", std::nullopt},
        {"00:60:00", std::nullopt},
        {"24:00:00", std::nullopt},
        {"00:03:25.", std::nullopt},
        {"00:03:25.12345678", std::nullopt},
        {"a:b:c", std::nullopt},
        {"", std::nullopt},
        {"00:03:25 ", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(SongsDatabase::ParseDuration(text), expected) << text;
}
