/*
 * Stores archives in a cache on disk, one folder per bundle and version, and checks that only
 * whole ones are ever reported as cached. Each entry holds the archive in "__data" and its
 * checksum and size in "__info". The cache is static and remembers things between calls, so
 * Restart drops that memory and makes it judge by the disk alone. Many tests therefore store,
 * spoil the files, restart and ask again.
 */
#include <gtest/gtest.h>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/bundle_cache.h"
#include "engine/assets/test_files.h"

using namespace engine;
using namespace testing_files;
namespace fs = std::filesystem;

namespace {

const Hash128 kV1 = *Hash128::Parse("0123456789abcdef0123456789abcdef");
const Hash128 kV2 = *Hash128::Parse("fedcba9876543210fedcba9876543210");

struct BundleCacheTest : ::testing::Test {
    TempFolder folder;
    // Built from folder, so it has to be declared after it: members are initialised in order of
    // declaration.
    fs::path cache = folder / "download-cache";
    std::vector<std::uint8_t> archive = ArchiveBytes({{"ocean.sheet.txt", "sheet of ocean"}});

    // Reset forgets the folders added by an earlier test; without AddCache, Store would have
    // nowhere to write.
    void SetUp() override {
        Log::Clear();
        BundleCache::Reset();
        ASSERT_TRUE(BundleCache::AddCache(cache));
    }
    void TearDown() override {
        AssetBundle::UnloadAll();
        BundleCache::Reset();
    }
    // What a later run of the game sees: the same folder, nothing remembered.
    void Restart() {
        // Bundles are dropped along with the cache's memory, so nothing loaded earlier can hide
        // the state of the disk.
        AssetBundle::UnloadAll();
        BundleCache::Reset();
        ASSERT_TRUE(BundleCache::AddCache(cache));
    }
    fs::path Entry(const Hash128& version) const { return cache / "song-ocean" / version.ToString(); }
};

}  // namespace

TEST_F(BundleCacheTest, KeepsEachVersionOfEachBundle) {
    EXPECT_FALSE(BundleCache::IsVersionCached("song-ocean", kV1));
    ASSERT_TRUE(BundleCache::Store("song-ocean", kV1, archive));
    // From here on the answers must come from the files, not from having just stored them.
    Restart();

    EXPECT_TRUE(BundleCache::IsVersionCached("song-ocean", kV1));
    EXPECT_FALSE(BundleCache::IsVersionCached("song-ocean", kV2));
    EXPECT_FALSE(BundleCache::IsVersionCached("song-keygen20", kV1));
    EXPECT_EQ(BundleCache::CachedFile("song-ocean", kV1), Entry(kV1) / "__data");
    const auto bundle = BundleCache::Load("song-ocean", kV1);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->LoadText("ocean.sheet.txt"), "sheet of ocean");
    // Asking for a version that is not there is an ordinary miss: it gives null and, as the count
    // at the end shows, logs no error.
    EXPECT_FALSE(BundleCache::Load("song-ocean", kV2));

    BundleCache::Remove("song-ocean", kV1);
    EXPECT_FALSE(BundleCache::IsVersionCached("song-ocean", kV1));
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

TEST_F(BundleCacheTest, LooksInEveryCacheAndWritesToTheChosenOne) {
    const fs::path second = folder / "second";
    ASSERT_TRUE(BundleCache::Store("song-ocean", kV1, archive));  // the first cache writes by default
    // Choosing a folder that was not added before also adds it to the list, after the first.
    ASSERT_TRUE(BundleCache::SetCurrentCacheForWriting(second));
    ASSERT_TRUE(BundleCache::Store("song-ocean", kV2, archive));

    EXPECT_EQ(BundleCache::Caches(), (std::vector<fs::path>{cache, second}));
    EXPECT_EQ(BundleCache::CurrentCacheForWriting(), second);
    EXPECT_TRUE(fs::exists(Entry(kV1)));
    EXPECT_TRUE(fs::exists(second / "song-ocean" / kV2.ToString() / "__data"));
    // The new version goes to the chosen cache only, yet both versions are found, since lookups go
    // through the whole list.
    EXPECT_FALSE(fs::exists(Entry(kV2)));
    EXPECT_TRUE(BundleCache::IsVersionCached("song-ocean", kV1));
    EXPECT_TRUE(BundleCache::IsVersionCached("song-ocean", kV2));
}

TEST_F(BundleCacheTest, ADamagedEntryIsDroppedAndCanBeStoredAgain) {
    // "__info" holds the algorithm, the hash and the size in bytes; 7 is the length of "garbage".
    const auto notAnArchive = [](const fs::path& entry) {
        // A consistent checksum over bytes that are no archive: only opening it shows the fault.
        WriteFile(entry / "__data", "garbage");
        WriteFile(entry / "__info",
                  fmt::format("xxh3-128 {} 7\n", Hash128::Of(std::string_view("garbage")).ToString()));
    };
    const struct {
        const char* damage;
        std::function<void(const fs::path&)> apply;
    } cases[] = {
        {"truncated",
         [](const fs::path& e) { fs::resize_file(e / "__data", fs::file_size(e / "__data") - 10); }},
        {"one byte changed",
         [](const fs::path& e) {
             std::string bytes = ReadFile(e / "__data");
             // Flipping one bit always changes the byte, whatever it was, and leaves the size as
             // recorded, so only the hash can tell.
             bytes[bytes.size() / 2] ^= 0x40;
             WriteFile(e / "__data", bytes);
         }},
        {"checksum lost", [](const fs::path& e) { fs::remove(e / "__info"); }},
        {"checksum wrong",
         [](const fs::path& e) {
             // A well-formed hash with the right size, but of other content.
             WriteFile(e / "__info",
                       fmt::format("xxh3-128 {} {}\n", kV2.ToString(), fs::file_size(e / "__data")));
         }},
        {"archive lost", [](const fs::path& e) { fs::remove(e / "__data"); }},
        {"not an archive", notAnArchive},
    };
    for (const auto& [damage, apply] : cases) {
        SCOPED_TRACE(damage);
        Log::Clear();
        // From the second case on, this also shows that the dropped entry can be stored again.
        ASSERT_TRUE(BundleCache::Store("song-ocean", kV1, archive));
        ASSERT_TRUE(BundleCache::IsVersionCached("song-ocean", kV1));
        apply(Entry(kV1));
        Restart();

        EXPECT_FALSE(BundleCache::IsVersionCached("song-ocean", kV1));
        // The entry's whole folder goes, not just the damaged file, so no remains are in the way
        // of the next Store.
        EXPECT_FALSE(fs::exists(Entry(kV1)));
        EXPECT_TRUE(Logged(LogLevel::Warning, {"song-ocean", kV1.ToString()}));
        EXPECT_FALSE(BundleCache::Load("song-ocean", kV1));
    }
    ASSERT_TRUE(BundleCache::Store("song-ocean", kV1, archive));
    EXPECT_TRUE(BundleCache::IsVersionCached("song-ocean", kV1));
}

// There is no Restart here: although the version was found good a moment ago, the changed file
// must be noticed.
TEST_F(BundleCacheTest, AChangeDuringTheRunIsNoticed) {
    ASSERT_TRUE(BundleCache::Store("song-ocean", kV1, archive));
    ASSERT_TRUE(BundleCache::IsVersionCached("song-ocean", kV1));
    fs::resize_file(Entry(kV1) / "__data", 100);
    EXPECT_FALSE(BundleCache::IsVersionCached("song-ocean", kV1));
}

TEST_F(BundleCacheTest, OnlyAWholeArchiveEntersTheCache) {
    const std::string text = "not an archive";
    // Store examines the bytes before keeping them, so a bad download never becomes an entry.
    EXPECT_FALSE(BundleCache::Store("song-ocean", kV1, std::vector<std::uint8_t>(text.begin(), text.end())));
    EXPECT_FALSE(BundleCache::IsVersionCached("song-ocean", kV1));
    // A bundle name that would lead out of the cache folder is refused, even with a good archive.
    EXPECT_FALSE(BundleCache::Store("../escape", kV1, archive));
    EXPECT_FALSE(fs::exists(folder / "escape"));
    // Empty folders may remain after a refused Store, but no file may.
    for (const auto& entry : fs::recursive_directory_iterator(cache))
        EXPECT_TRUE(entry.is_directory()) << entry.path() << " left behind";

    // With no cache added there is nowhere to write, and the status names the bundle.
    BundleCache::Reset();
    const auto status = BundleCache::Store("song-ocean", kV1, archive);
    EXPECT_FALSE(status);
    EXPECT_NE(status.error.find("song-ocean"), std::string::npos) << status.error;
}

TEST_F(BundleCacheTest, AddingACacheClearsWhatAnInterruptedRunLeft) {
    const fs::path partial = cache / ".incoming/song-ocean-x.part";
    // The staging folder lies next to the finished versions and differs by its name, with a
    // leading dot and a suffix.
    const fs::path staging = cache / "song-ocean" / fmt::format(".{}.staging-1", kV1.ToString());
    WriteFile(partial, "half a download");
    // This archive is complete, so the folder has to be recognised as a leftover by its name, not
    // by damaged content.
    WriteArchive(staging / "__data", {{"a", "b"}});
    Restart();
    EXPECT_FALSE(fs::exists(partial));
    EXPECT_FALSE(fs::exists(staging));
    EXPECT_FALSE(BundleCache::IsVersionCached("song-ocean", kV1));
}
