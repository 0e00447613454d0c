/*
 * Checks how asset bundles open archives, find assets by name, report damage and leave the
 * registry. Archives are made on the spot from lists of entries and opened from a file or from
 * memory. Loaded bundles sit in a static registry, which the fixture empties before and after each
 * test.
 */
#include <gtest/gtest.h>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/test_files.h"

using namespace engine;
using namespace testing_files;

namespace {

// The explicit length 6 keeps the zero byte in the middle; built from the literal alone, the
// string would stop after "Og". The two folder entries are there to be left out of the listing.
const Entries kSong = {
    {"Songs/", ""},
    {"Songs/Ocean/", ""},
    {"Songs/Ocean/ocean.sheet.txt", "Title: Ocean\n@ocean\n"},
    {"Songs/Ocean/Ocean.ogg", std::string("Og\0gS\xff", 6)},
    {"readme.txt", "hello"},
};

struct AssetBundleTest : ::testing::Test {
    TempFolder folder;
    void SetUp() override {
        Log::Clear();
        AssetBundle::UnloadAll();
    }
    void TearDown() override { AssetBundle::UnloadAll(); }
};

}  // namespace

TEST_F(AssetBundleTest, ListsAndLoadsAssetsFromAFileOrFromMemory) {
    WriteArchive(folder / "song-ocean", kSong);
    // A bundle from a file is called after the file, one from memory by the name passed in; the
    // same name here lets both go through the same checks.
    const std::shared_ptr<AssetBundle> bundles[] = {
        AssetBundle::LoadFromFile(folder / "song-ocean"),
        AssetBundle::LoadFromMemory(ArchiveBytes(kSong), "song-ocean")};
    for (const auto& bundle : bundles) {
        ASSERT_TRUE(bundle);
        EXPECT_EQ(bundle->Name(), "song-ocean");
        // Names are listed in lower case and in archive order.
        EXPECT_EQ(bundle->AssetNames(), (std::vector<std::string>{"songs/ocean/ocean.sheet.txt",
                                                                  "songs/ocean/ocean.ogg", "readme.txt"}));
        // An asset is found by its full path or by its file name alone, in any mix of cases.
        for (const char* name : {"songs/ocean/ocean.sheet.txt", "Songs/Ocean/ocean.sheet.txt",
                                 "ocean.sheet.txt", "OCEAN.SHEET.TXT"})
            EXPECT_EQ(bundle->LoadText(name), "Title: Ocean\n@ocean\n") << name;
        EXPECT_EQ(bundle->LoadBytes("ocean.ogg"), (std::vector<std::uint8_t>{'O', 'g', 0, 'g', 'S', 0xff}));
        EXPECT_FALSE(bundle->LoadText("ocean.mp3"));
        EXPECT_FALSE(bundle->LoadText("songs/ocean"));  // a folder is not an asset
    }
    EXPECT_TRUE(Logged(LogLevel::Error, {"ocean.mp3", "song-ocean"}));
}

TEST_F(AssetBundleTest, WhatIsNotAnArchiveGivesNullAndANamedError) {
    WriteFile(folder / "text", "this is not an archive");
    WriteArchive(folder / "whole", kSong);
    const std::string whole = ReadFile(folder / "whole");
    // A zip keeps its directory at the end, so the first half alone cannot be opened.
    WriteFile(folder / "truncated", whole.substr(0, whole.size() / 2));
    WriteFile(folder / "empty", "");

    // "absent" was not written above, so it stands for a missing file.
    for (const char* name : {"text", "truncated", "empty", "absent"}) {
        EXPECT_FALSE(AssetBundle::LoadFromFile(folder / name)) << name;
        EXPECT_TRUE(Logged(LogLevel::Error, {(folder / name).string()})) << name;
        EXPECT_FALSE(AssetBundle::Check(folder / name)) << name;
    }
    const std::string garbage = "PK\3\4 but nothing after";
    // The bytes begin with a zip entry's signature, so looking at the start is not enough to
    // refuse them. There is no path to report, so the error carries the given name.
    EXPECT_FALSE(AssetBundle::LoadFromMemory({garbage.begin(), garbage.end()}, "download of song-x"));
    EXPECT_TRUE(Logged(LogLevel::Error, {"download of song-x"}));
    // A failed load must leave nothing in the registry.
    EXPECT_TRUE(AssetBundle::AllLoaded().empty());
}

TEST_F(AssetBundleTest, AChecksumMismatchInsideAnEntryIsCaught) {
    const std::string payload(4096, 'A');
    // Stored without compression, the payload stands in the file as plain bytes; otherwise the
    // search below would not find it.
    WriteArchive(folder / "bundle", {{"one.txt", "fine"}, {"big.bin", payload}}, /*stored=*/true);
    std::string bytes = ReadFile(folder / "bundle");
    // The length stays the same, so only the entry's checksum can reveal the change.
    bytes[bytes.find(payload) + 100] = 'B';
    WriteFile(folder / "bundle", bytes);

    // Check reads the contents of the entries, while LoadFromFile does not: the bundle opens,
    // "one.txt" is readable, and the fault appears only when "big.bin" is read.
    const auto check = AssetBundle::Check(folder / "bundle");
    EXPECT_FALSE(check);
    EXPECT_NE(check.error.find("big.bin"), std::string::npos) << check.error;

    const auto bundle = AssetBundle::LoadFromFile(folder / "bundle");
    ASSERT_TRUE(bundle);  // the archive's structure is sound
    EXPECT_EQ(bundle->LoadText("one.txt"), "fine");
    EXPECT_FALSE(bundle->LoadBytes("big.bin"));
    EXPECT_TRUE(Logged(LogLevel::Error, {"big.bin"}));
}

TEST_F(AssetBundleTest, TheRegistryHoldsBundlesUntilTheyAreUnloaded) {
    auto first = AssetBundle::LoadFromMemory(ArchiveBytes(kSong), "first");
    auto second = AssetBundle::LoadFromMemory(ArchiveBytes(kSong), "second");
    int unloadCalls = 0;
    first->OnUnload([&] { ++unloadCalls; });
    // The registry keeps the order of loading.
    EXPECT_EQ(AssetBundle::AllLoaded(), (std::vector{first, second}));

    first->Unload();
    // A second Unload does nothing; in particular, the callback does not run again.
    first->Unload();
    EXPECT_EQ(unloadCalls, 1);
    EXPECT_FALSE(first->IsLoaded());
    EXPECT_EQ(AssetBundle::AllLoaded(), (std::vector{second}));
    // The object lives on through this pointer, but an unloaded bundle refuses to load and names
    // itself and the asset in the error.
    EXPECT_FALSE(first->LoadText("readme.txt"));
    EXPECT_TRUE(Logged(LogLevel::Error, {"readme.txt", "first"}));

    AssetBundle::UnloadAll();
    EXPECT_TRUE(AssetBundle::AllLoaded().empty());
    EXPECT_FALSE(second->IsLoaded());
}
