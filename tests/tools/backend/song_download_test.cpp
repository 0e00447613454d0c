// The game's song downloads against the real backend: login, address, transfer into the cache, and what
// happens when the backend refuses, the player cancels, the connection is cut or the server stalls.
#include <gtest/gtest.h>

#include "backend/backend_server.h"
#include "data/songs/backend_session_manager.h"
#include "data/songs/songs_fixture.h"
#include "engine/assets/hash128.h"

using namespace songs_testing;
using testing_files::Logged;

namespace {

// A missing folder gives an empty list, since the iterator would throw on it; a cache that was
// never created thus counts as empty.
std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::exists(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (!entry.is_directory()) files.push_back(entry.path());
    return files;
}

// Joins the two ends of a download: a server over the served folder, and a catalogue whose one
// song, ocean, has its bundle there. QUOR_BACKEND_URL leads the game to the server, so StartServer
// comes before AddSession wherever the first login is meant to succeed.
struct DownloadTest : SongsTest {
    fs::path served = folder / "server";
    std::unique_ptr<backend::BackendServer> server;
    std::optional<testing_files::ScopedEnv> url;
    BackendSessionManager* session = nullptr;
    std::shared_ptr<Song> ocean;

    void SetUp() override {
        SongsTest::SetUp();
        WriteCatalogue({{"ocean", {"seaside"}}});
        ocean = SongsDatabase::FindSong("ocean");
        ASSERT_TRUE(ocean);
        // Stored uncompressed, so that it is large enough to be seen arriving.
        testing_files::WriteArchive(served / "Linux" / "song-ocean", SongEntries("ocean", 128 * 1024), true);
    }
    // The server stops before the base fixture is torn down. The stall limit is static, so a test
    // that shortens it would otherwise change the tests after it.
    void TearDown() override {
        if (server) server->Stop();
        Song::downloadStallSeconds = 15;
        SongsTest::TearDown();
    }

    void StartServer(backend::ServerOptions options = {}) {
        options.content = served;
        options.idleKeepAliveSeconds = 0;
        // Pins the clock unless the test chose a time, so the weekly songs expected below do not
        // depend on the day of the run.
        if (!options.fixedTime) options.fixedTime = std::chrono::sys_days(std::chrono::year(2019) / 12 / 24);
        server = std::make_unique<backend::BackendServer>(options);
        ASSERT_EQ(server->Start(), "");
        // A second start in the same test has a new address, so the earlier override is dropped
        // before the next one is made.
        url.reset();
        url.emplace("QUOR_BACKEND_URL", server->Url());
    }
    void AddSession() {
        session = &engine->CreateObject("BackendSessionManager").AddComponent<BackendSessionManager>();
    }
    // Starts the load; returns a flag set when it ends.
    std::shared_ptr<bool> StartLoad() {
        auto done = std::make_shared<bool>(false);
        // The song and the flag are passed as parameters, not captured: a coroutine copies its
        // parameters into its frame, while captures would die with this temporary lambda at the
        // first suspension.
        owner->StartRoutine([](std::shared_ptr<Song> s, std::shared_ptr<bool> flag) -> engine::Routine {
            co_await s->LoadBundleToMemory();
            *flag = true;
        }(ocean, done));
        return done;
    }
    bool CacheHoldsOcean() const {
        return engine::BundleCache::IsVersionCached("song-ocean", *engine::Hash128::Parse(kHash));
    }
};

}  // namespace

TEST_F(DownloadTest, DownloadsThroughTheBackendIntoTheCache) {
    StartServer();
    AddSession();
    EXPECT_FALSE(ocean->IsAvailable());
    ASSERT_TRUE(Load(ocean));
    ASSERT_TRUE(ocean->Bundle) << ocean->DownloadError.value_or("");
    EXPECT_EQ(ocean->DownloadError, std::nullopt);
    EXPECT_EQ(ocean->Bundle->LoadText("ocean.sheet.txt"), SheetText("ocean"));
    EXPECT_TRUE(ocean->IsAvailable());
    EXPECT_EQ(server->LoginCount(), 1);
    EXPECT_EQ(server->ContentDownloadCount(), 1);

    // The login also picked the week's songs from the server's time (24 December 2019: the second week).
    EXPECT_TRUE(session->IsLoggedIn);
    // The weekly songs may become ready later than the login, so they are waited for separately.
    ASSERT_TRUE(RunUntil([&] { return session->WeeklyFreeSongsReady; }));
    EXPECT_EQ(session->WeeklyFreeSong1, "major9");
    EXPECT_EQ(session->WeeklyFreeSong5, "kurakura");
    EXPECT_TRUE(Logged(engine::LogLevel::Info, {"Weekly free songs : major9 / hundreddollar / isocity"}));

    // Next time it comes from the cache.
    ocean->UnloadBundleFromMemory();
    ASSERT_TRUE(Load(ocean));
    ASSERT_TRUE(ocean->Bundle);
    // Still one download after two loads: unloading frees the bundle in memory and leaves the
    // cached copy.
    EXPECT_EQ(server->ContentDownloadCount(), 1);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
}

TEST_F(DownloadTest, ADamagedCacheEntryIsDroppedAndFetchedAgain) {
    StartServer();
    AddSession();
    ASSERT_TRUE(Load(ocean));
    ASSERT_TRUE(ocean->Bundle);
    // Without this the next load could be answered from memory and never touch the damaged file.
    ocean->UnloadBundleFromMemory();

    const auto files = FilesIn(cache);
    const auto data =
        std::find_if(files.begin(), files.end(), [](const fs::path& f) { return f.filename() == "__data"; });
    ASSERT_NE(data, files.end());
    std::string bytes = testing_files::ReadFile(*data);
    // Half of the file stays in place, so the entry still exists but its content is cut short. The
    // second download counted below shows that it was fetched again rather than used.
    bytes.resize(bytes.size() / 2);
    testing_files::WriteFile(*data, bytes);

    ASSERT_TRUE(Load(ocean));
    ASSERT_TRUE(ocean->Bundle) << ocean->DownloadError.value_or("");
    EXPECT_EQ(ocean->Bundle->LoadText("ocean.sheet.txt"), SheetText("ocean"));
    EXPECT_EQ(server->ContentDownloadCount(), 2);
    EXPECT_TRUE(CacheHoldsOcean());
}

TEST_F(DownloadTest, ARefusedAddressIsADownloadError) {
    StartServer();
    AddSession();
    // Waits for the login first, so that the failure below comes from the address request and not
    // from a missing session.
    ASSERT_TRUE(RunUntil([&] { return session->IsLoggedIn; }));

    // The server no longer has the bundle.
    fs::remove(served / "Linux" / "song-ocean");
    ASSERT_TRUE(Load(ocean));
    EXPECT_EQ(ocean->DownloadError, Song::DownloadErrorText);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, {"ocean", "no download address", "HTTP 404"}));

    // A server that does not know the session (it was restarted).
    testing_files::WriteArchive(served / "Linux" / "song-ocean", SongEntries("ocean"));
    // The archive is back before the restart, so a missing file can no longer be the cause. The
    // new server knows none of the old sessions, and the token the game still holds earns a 401.
    server->Stop();
    StartServer();
    engine::Log::Clear();
    ASSERT_TRUE(Load(ocean));
    EXPECT_EQ(ocean->DownloadError, Song::DownloadErrorText);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, {"ocean", "HTTP 401"}));
    EXPECT_FALSE(ocean->Bundle);
    // Counts for the new server only; the old one took its own counter with it.
    EXPECT_EQ(server->ContentDownloadCount(), 0);
    EXPECT_TRUE(FilesIn(cache).empty());
}

TEST_F(DownloadTest, AFirstLoginThatFailedIsRetriedByTheDownload) {
    {
        // This override lasts only for the block, and nothing is expected to answer at that
        // address. The attempt has to end inside the block, before StartServer points the variable
        // at a real server.
        testing_files::ScopedEnv refused("QUOR_BACKEND_URL", "http://127.0.0.1:9");
        AddSession();
        ASSERT_TRUE(RunUntil([&] { return !session->LoginProcessing; }));
        ASSERT_FALSE(session->IsLoggedIn);
    }
    StartServer();
    // No second session is added: the load itself has to bring the login about.
    ASSERT_TRUE(Load(ocean));
    ASSERT_TRUE(ocean->Bundle) << ocean->DownloadError.value_or("");
    EXPECT_TRUE(session->IsLoggedIn);
    ASSERT_TRUE(RunUntil([&] { return session->WeeklyFreeSongsReady; }));
    EXPECT_EQ(session->WeeklyFreeSong1, "major9");
}

TEST_F(DownloadTest, CancelOrACutConnectionLeavesNothingInTheCache) {
    // Each round has its own server and session but shares the song and the cache, so anything
    // left behind by the cancelled round would show up in the second.
    for (const bool cancel : {true, false}) {
        backend::ServerOptions options;
        options.bytesPerSecond = 256 * 1024;  // about a second for the whole bundle
        StartServer(options);
        AddSession();
        engine::Log::Clear();
        const auto done = StartLoad();
        // Waiting also ends when the load finishes early, so that the next line can report its
        // error instead of running into the time limit.
        ASSERT_TRUE(RunUntil([&] { return ocean->DownloadProgress() > 0.05f || *done; }));
        ASSERT_FALSE(*done) << ocean->DownloadError.value_or("");
        EXPECT_LT(ocean->DownloadProgress(), 1.0f);

        if (cancel)
            ocean->CancelDownload();
        else
            server->Stop();  // cuts the transfer
        ASSERT_TRUE(RunUntil([&] { return *done; }));
        EXPECT_FALSE(ocean->Bundle);
        ASSERT_TRUE(ocean->DownloadError);
        if (cancel) {
            // A cancel is the player's choice: it leaves an error text on the song but nothing in
            // the error log, whereas a cut connection is logged.
            EXPECT_EQ(ocean->DownloadError, "Request aborted");
            EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
        } else {
            EXPECT_TRUE(Logged(engine::LogLevel::Error, {"Download of song-ocean failed"}));
        }
        EXPECT_EQ(ocean->DownloadProgress(), 0.0f);
        EXPECT_TRUE(FilesIn(cache).empty()) << (cancel ? "cancel" : "cut");
        EXPECT_FALSE(CacheHoldsOcean());
        // In the cut round the server has been stopped already, so Stop must bear being called
        // again.
        server->Stop();
        // The old session object goes, and a frame passes, before the next round adds its own.
        engine->Destroy(session->GetObject());
        engine->Frame(1 / 60.f);
    }
}

TEST_F(DownloadTest, AStalledServerEndsInATimeOut) {
    backend::ServerOptions options;
    options.bytesPerSecond = 1;  // a byte now and then: nothing for longer than the stall limit
    StartServer(options);
    AddSession();
    // At one byte per second the gaps last about a second, twice this limit. It is set before the
    // load starts, and TearDown puts it back to 15.
    Song::downloadStallSeconds = 0.5;
    ASSERT_TRUE(Load(ocean));
    EXPECT_FALSE(ocean->Bundle);
    EXPECT_NE(ocean->DownloadError.value_or("").find("Timed out"), std::string::npos)
        << ocean->DownloadError.value_or("");
    EXPECT_TRUE(FilesIn(cache).empty());
}

TEST_F(DownloadTest, ADownloadThatIsNoArchiveNeverEntersTheCache) {
    // The transfer itself succeeds with 4096 bytes of x, so only a check of the content can keep
    // the file out of the cache.
    testing_files::WriteFile(served / "Linux" / "song-ocean", std::string(4096, 'x'));
    StartServer();
    AddSession();
    ASSERT_TRUE(Load(ocean));
    EXPECT_FALSE(ocean->Bundle);
    EXPECT_NE(ocean->DownloadError.value_or("").find("song-ocean"), std::string::npos);
    EXPECT_TRUE(FilesIn(cache).empty());
    EXPECT_FALSE(ocean->IsAvailable());
}
