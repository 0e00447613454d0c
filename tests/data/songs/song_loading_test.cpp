/*
 * Follows Song::LoadBundleToMemory along its paths: a shipped file, the cache, the backend, and
 * custom songs that have no bundle. Most tests write a catalogue, take the song from
 * SongsDatabase, run the load to its end and then look at Bundle, DownloadError, the log and the
 * cache folder. A load that ends is not a load that worked, so the error has to be checked
 * separately. Backends are loopback ports that hang or refuse, which keeps the tests off the
 * network.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "data/songs/backend_session_manager.h"
#include "engine/assets/hash128.h"
#include "songs_fixture.h"

using namespace songs_testing;
using testing_files::Logged;

namespace {

// A loopback port that takes connections and never answers: a backend that hangs.
class SilentListener {
public:
    // Port 0 in the zeroed address lets the system choose a free port, and getsockname then
    // reports which. No accept is needed: the system completes connections into the backlog, so a
    // client connects and then waits for an answer.
    SilentListener() {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // In and out: bind reads the length, getsockname writes it.
        socklen_t size = sizeof address;
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), size);
        ::listen(socket_, 8);
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
    }
    ~SilentListener() { ::close(socket_); }
    // A copy would close the same descriptor a second time.
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    int socket_ = -1;
    int port_ = 0;
};

// A port on which nothing listens (it was free a moment ago).
std::string ClosedUrl() {
    std::string url;
    {
        // The inner block closes the socket before the address is returned, so connecting to it is
        // refused.
        SilentListener listener;
        url = listener.Url();
    }
    return url;
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    // The iterator throws for a folder that does not exist; here that simply means no files.
    if (fs::exists(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (!entry.is_directory()) files.push_back(entry.path());
    return files;
}

}  // namespace

TEST_F(SongsTest, AShippedSongLoadsFromItsFile) {
    WriteCatalogue({{"yourewelcome", {"tirlo"}}});
    WriteShippedBundle("yourewelcome", SongEntries("yourewelcome"));
    const auto song = SongsDatabase::FindSong("yourewelcome");
    ASSERT_TRUE(song);
    EXPECT_TRUE(song->IsAvailable());  // shipped: no cache entry needed
    EXPECT_EQ(song->DownloadProgress(), 0.0f);

    ASSERT_TRUE(Load(song));
    ASSERT_TRUE(song->Bundle);
    EXPECT_EQ(song->DownloadError, std::nullopt);
    EXPECT_EQ(song->DownloadProgress(), 1.0f);
    EXPECT_EQ(song->Bundle->LoadText("yourewelcome.sheet.txt"), SheetText("yourewelcome"));
    // A shipped bundle is opened where it lies and is not copied into the cache.
    EXPECT_TRUE(FilesIn(cache).empty());

    // Loading again with the bundle in memory ends at once and clears a stale error.
    const auto bundle = song->Bundle;
    // A made-up error, to show that the early return for a bundle in memory clears it as well.
    song->DownloadError = "stale";
    ASSERT_TRUE(Load(song));
    EXPECT_EQ(song->Bundle, bundle);
    EXPECT_EQ(song->DownloadError, std::nullopt);

    SongsDatabase::UnloadAllBundlesFromMemory();
    EXPECT_FALSE(song->Bundle);
    // The pointer kept above shows that the bundle itself was unloaded, not merely dropped by the
    // song.
    EXPECT_FALSE(bundle->IsLoaded());
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
}

TEST_F(SongsTest, AShippedBundleThatDoesNotOpenIsAnError) {
    WriteCatalogue({{"yourewelcome", {"tirlo"}}, {"iamready", {"tirlo"}}});
    // Only the first song gets a file, and it is no archive; the second has none at all.
    testing_files::WriteFile(content / "bundles" / "song-yourewelcome", "not an archive");
    const struct {
        const char* id;
        const char* words;
    } cases[] = {{"yourewelcome", "song-yourewelcome"}, {"iamready", "song-iamready"}};  // damaged, missing
    for (const auto& [id, words] : cases) {
        const auto song = SongsDatabase::FindSong(id);
        // True although the load fails: the routine must end and leave the reason in
        // DownloadError.
        ASSERT_TRUE(Load(song)) << id;
        EXPECT_FALSE(song->Bundle) << id;
        ASSERT_TRUE(song->DownloadError) << id;
        EXPECT_TRUE(Logged(engine::LogLevel::Error, {words})) << id;
    }
    EXPECT_NE(SongsDatabase::FindSong("yourewelcome")->DownloadError->find("song-yourewelcome"),
              std::string::npos);
    EXPECT_TRUE(FilesIn(cache).empty());
}

TEST_F(SongsTest, ACustomSongHasNoBundle) {
    WriteCatalogue({{"mysong", {"customsongs"}}});
    // The file exists, so a null bundle below means that it was left alone, not that it was
    // missing. For a custom song that is no error.
    WriteShippedBundle("mysong", SongEntries("mysong"));
    const auto song = SongsDatabase::FindSong("mysong");
    ASSERT_TRUE(Load(song));
    EXPECT_FALSE(song->Bundle);
    EXPECT_EQ(song->DownloadError, std::nullopt);
}

TEST_F(SongsTest, ACachedSongComesFromTheCacheWithoutTheBackend) {
    WriteCatalogue({{"ocean", {"seaside"}}});
    const auto song = SongsDatabase::FindSong("ocean");
    EXPECT_FALSE(song->IsAvailable());
    // The entry is filed under bundle name and hash. This store alone turns IsAvailable from false
    // to true.
    ASSERT_TRUE(engine::BundleCache::Store("song-ocean", *engine::Hash128::Parse(kHash),
                                           testing_files::ArchiveBytes(SongEntries("ocean"))));
    EXPECT_TRUE(song->IsAvailable());

    // No backend at all: neither a manager nor an address.
    ASSERT_TRUE(Load(song));
    ASSERT_TRUE(song->Bundle);
    EXPECT_EQ(song->DownloadError, std::nullopt);
    EXPECT_TRUE(song->Bundle->Contains("ocean.ogg"));
}

TEST_F(SongsTest, WithoutABackendLoginADownloadEndsInAConnectionError) {
    WriteCatalogue({{"ocean", {"seaside"}}});
    const auto song = SongsDatabase::FindSong("ocean");

    // No manager in the scene.
    ASSERT_TRUE(Load(song));
    EXPECT_EQ(song->DownloadError, Song::ConnectionErrorText);

    // A manager whose login is refused: nothing listens at the backend's address.
    testing_files::ScopedEnv url("QUOR_BACKEND_URL", ClosedUrl());
    // The address is set before the manager exists, so its login cannot go anywhere else. No frame
    // is run here, which leaves the login to take place while Load is running.
    auto& session = engine->CreateObject("BackendSessionManager").AddComponent<BackendSessionManager>();
    ASSERT_TRUE(Load(song));
    EXPECT_FALSE(song->Bundle);
    EXPECT_EQ(song->DownloadError, Song::ConnectionErrorText);
    EXPECT_FALSE(session.IsLoggedIn);
    // The load gave up after the login had finished, not while it was still open.
    EXPECT_FALSE(session.LoginProcessing);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, {"Backend login failed", "/login/device"}));
    EXPECT_EQ(engine::WebRequests::RunningCount(), 0);
    // A failed download must not leave a partial file that could later pass for a cached song.
    EXPECT_TRUE(FilesIn(cache).empty());
}

TEST_F(SongsTest, CancellingEndsALoadThatWaitsForTheBackend) {
    WriteCatalogue({{"ocean", {"seaside"}}});
    SilentListener backend;
    testing_files::ScopedEnv url("QUOR_BACKEND_URL", backend.Url());
    auto& session = engine->CreateObject("BackendSessionManager").AddComponent<BackendSessionManager>();
    const auto song = SongsDatabase::FindSong("ocean");

    // Shared with the routine, so the flag stays valid even if an ASSERT ends the test while the
    // load is still waiting.
    auto done = std::make_shared<bool>(false);
    // Song and flag are passed as parameters because the coroutine keeps copies of those. Captures
    // would belong to the lambda object, which is gone after this statement while the routine runs
    // on.
    owner->StartRoutine([](std::shared_ptr<Song> s, std::shared_ptr<bool> flag) -> engine::Routine {
        co_await s->LoadBundleToMemory();
        *flag = true;
    }(song, done));
    // Gives the manager time to start its login, so that the cancel meets a load that is really
    // waiting.
    for (int i = 0; i < 10; ++i) engine->Frame(1 / 60.f);
    ASSERT_TRUE(session.LoginProcessing);  // the login hangs
    EXPECT_FALSE(*done);

    song->CancelDownload();
    ASSERT_TRUE(RunUntil([&] { return *done; }, 2));  // well before the login's time-out
    // The song carries the reason, but a cancel is the player's choice and is not logged as an
    // error.
    EXPECT_EQ(song->DownloadError, "Request aborted");
    EXPECT_FALSE(song->Bundle);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
}
