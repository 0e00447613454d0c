/*
 * Checks that an asset bundle is fetched by address, name and version, opened, and kept in the
 * cache for later requests. Each test has its own temporary cache folder and its own local server,
 * whose routes give whole, cut short, stalled or unreadable answers. Work moves on by polling:
 * Download polls until the result is there, while tests that call BundleDownload::Start directly
 * decide for themselves how long to poll. The cache, the loaded bundles and the running requests
 * are reached through static functions, so SetUp and TearDown reset them around each test.
 */
#include <gtest/gtest.h>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/bundle_cache.h"
#include "engine/assets/test_files.h"
#include "engine/net/bundle_download.h"
#include "engine/net/test_server.h"

using namespace engine;
using namespace testing_net;
using namespace testing_files;
namespace fs = std::filesystem;

namespace {

// The tests share this version and one bundle name, which together identify the cache entry.
const Hash128 kVersion = *Hash128::Parse("00112233445566778899aabbccddeeff");

std::string SongArchive() {
    // Stored uncompressed and padded so that it is larger than what "/cut" sends.
    TempFolder folder;
    WriteArchive(folder / "song",
                 {{"ocean.sheet.txt", "sheet of ocean"}, {"ocean.ogg", std::string(5000, 'o')}},
                 /*stored=*/true);
    // The archive is returned as bytes, so the server does not depend on this temporary folder.
    return ReadFile(folder / "song");
}

struct BundleDownloadTest : ::testing::Test {
    TempFolder folder;
    // Built from folder, so it must be declared after it.
    fs::path cache = folder / "download-cache";
    TestServer server{SongArchive()};

    void SetUp() override {
        Log::Clear();
        BundleCache::Reset();
        ASSERT_TRUE(BundleCache::SetCurrentCacheForWriting(cache));
    }
    void TearDown() override {
        // TearDown runs before the members are destroyed, so requests are stopped while their
        // server and folder still exist.
        WebRequests::AbortAll();
        AssetBundle::UnloadAll();
        BundleCache::Reset();
    }
    // The default stall limit of 15 s is shorter than the 20 s PollUntil allows, so a silent
    // server shows up as a download error first. A fatal assertion cannot be used in a function
    // that returns a value, so a time-out is only recorded here.
    std::shared_ptr<BundleDownload> Download(std::string_view path, double stallSeconds = 15) {
        auto download = BundleDownload::Start(server.Url(path), "song-ocean", kVersion, stallSeconds);
        EXPECT_TRUE(PollUntil([&] { return download->IsDone(); })) << path;
        return download;
    }
    // Files in the cache folder (folders aside): what a failed download must not leave.
    std::vector<fs::path> CachedFiles() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(cache))
            if (!entry.is_directory()) files.push_back(entry.path());
        return files;
    }
};

}  // namespace

TEST_F(BundleDownloadTest, DownloadsIntoTheCacheThenServesFromIt) {
    const auto download = Download("/bundle");
    EXPECT_EQ(download->Error(), "");
    ASSERT_TRUE(download->Bundle());
    EXPECT_EQ(download->Bundle()->LoadText("ocean.sheet.txt"), "sheet of ocean");
    EXPECT_FALSE(download->FromCache());
    EXPECT_EQ(download->Progress(), 1.0f);
    EXPECT_TRUE(BundleCache::IsVersionCached("song-ocean", kVersion));
    EXPECT_EQ(server.bundleRequests, 1);

    const auto again = BundleDownload::Start(server.Url("/bundle"), "song-ocean", kVersion);
    // Nothing was polled since Start, so a cache hit must be complete when Start returns. The
    // request count of 1 below confirms that the server was not asked again.
    EXPECT_TRUE(again->IsDone());
    EXPECT_TRUE(again->FromCache());
    ASSERT_TRUE(again->Bundle());
    EXPECT_EQ(again->Bundle()->LoadText("ocean.sheet.txt"), "sheet of ocean");
    EXPECT_EQ(server.bundleRequests, 1);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

TEST_F(BundleDownloadTest, AFailedDownloadLeavesNothingInTheCache) {
    const struct {
        const char* path;
        double stallSeconds;
        const char* error;  // the start of the text
    } cases[] = {
        {"/cut", 15, "transfer closed"},
        {"/notzip", 15, "The downloaded bundle song-ocean is damaged"},
        {"/missing", 15, "HTTP 404"},
        {"/stall", 0.3, "Timed out"},
    };
    // The cases share one cache, name and version, so anything left by one would show in the next.
    // "/notzip" is the odd one out: its transfer succeeds, and the failure appears only when the
    // content is opened as an archive.
    for (const auto& [path, stallSeconds, error] : cases) {
        const auto download = Download(path, stallSeconds);
        EXPECT_TRUE(download->Error().starts_with(error)) << path << ": " << download->Error();
        EXPECT_FALSE(download->Bundle()) << path;
        EXPECT_EQ(download->Progress(), 0.0f) << path;
        EXPECT_FALSE(BundleCache::IsVersionCached("song-ocean", kVersion)) << path;
        EXPECT_EQ(CachedFiles(), std::vector<fs::path>()) << path;
    }
    EXPECT_TRUE(Download("/bundle")->Bundle());  // and a later attempt succeeds
}

TEST_F(BundleDownloadTest, AnAbortedOrDroppedDownloadLeavesNothingInTheCache) {
    auto aborted = BundleDownload::Start(server.Url("/stall"), "song-ocean", kVersion);
    // A few polls let the request get under way. The checks do not depend on how far it gets,
    // since "/stall" never completes its body.
    for (int i = 0; i < 20; ++i) WebRequests::Poll();
    aborted->Abort();
    EXPECT_TRUE(aborted->IsDone());
    EXPECT_EQ(aborted->Error(), "Request aborted");
    EXPECT_FALSE(aborted->Bundle());

    auto dropped = BundleDownload::Start(server.Url("/stall"), "song-ocean", kVersion);
    for (int i = 0; i < 20; ++i) WebRequests::Poll();
    // Lets go of the only handle the test has. One more poll must leave no request running.
    dropped.reset();
    WebRequests::Poll();
    EXPECT_EQ(WebRequests::RunningCount(), 0);
    EXPECT_EQ(CachedFiles(), std::vector<fs::path>());
}

TEST_F(BundleDownloadTest, ADamagedCacheEntryIsFetchedAgain) {
    ASSERT_TRUE(Download("/bundle")->Bundle());
    AssetBundle::UnloadAll();
    const fs::path data = *BundleCache::CachedFile("song-ocean", kVersion);
    // A zip archive keeps its directory at the end, so cutting the file in half leaves an entry
    // that exists but cannot be opened.
    fs::resize_file(data, fs::file_size(data) / 2);

    const auto download = Download("/bundle");
    EXPECT_FALSE(download->FromCache());
    ASSERT_TRUE(download->Bundle());
    EXPECT_EQ(download->Bundle()->LoadText("ocean.sheet.txt"), "sheet of ocean");
    // One request filled the cache and the second replaced the damaged entry.
    EXPECT_EQ(server.bundleRequests, 2);
    EXPECT_TRUE(BundleCache::IsVersionCached("song-ocean", kVersion));
}

TEST_F(BundleDownloadTest, LocalFilesAndCachelessRunsWorkToo) {
    WriteFile(folder / "shipped/song-ocean", SongArchive());
    // A plain path takes the place of a URL here, and the bundle still ends up in the cache under
    // its name and version.
    const auto local =
        BundleDownload::Start((folder / "shipped/song-ocean").string(), "song-ocean", kVersion);
    ASSERT_TRUE(PollUntil([&] { return local->IsDone(); }));
    EXPECT_EQ(local->Error(), "");
    ASSERT_TRUE(local->Bundle());
    EXPECT_TRUE(BundleCache::IsVersionCached("song-ocean", kVersion));

    // Without a cache the bundle only lives in memory.
    BundleCache::Reset();
    const auto inMemory = Download("/bundle");
    EXPECT_EQ(inMemory->Error(), "");
    ASSERT_TRUE(inMemory->Bundle());
    // Reads back the large entry, which shows that the whole archive is usable and not just its
    // beginning.
    EXPECT_EQ(inMemory->Bundle()->LoadText("ocean.ogg"), std::string(5000, 'o'));
}
