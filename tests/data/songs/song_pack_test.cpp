/*
 * Checks the song pack catalogue through its static lookups: a table sets song ids against map
 * position, owning pack and whether the build includes the song, then totals are taken over the
 * listed packs.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/songs/song_pack.h"

TEST(SongPack, PlacesEachSongOnTheMap) {
    const struct {
        const char* song;
        int position;
        const char* pack;
        bool shipped;
    } cases[] = {
        {"runningthroughfields", 1, "tirlo", true},
        {"yourewelcome", 5, "tirlo", true},
        {"overthesky", 6, "seaside", false},
        {"ocean", 9, "seaside", false},
        {"mega23", 30, "nymera", false},
        {"hyperfemaleninja", 55, "toricity", false},
        {"nosuchsong", 0, nullptr, false},
        {"Ocean", 0, nullptr, false},
    };
    for (const auto& [song, position, pack, shipped] : cases) {
        EXPECT_EQ(SongPack::GetSongPositionInPullaria(song), position) << song;
        const SongPack* found = SongPack::GetSongPackOfSong(song);
        // Both sides fall back to "(none)", so a song without a pack is compared without reading
        // through a null pointer.
        EXPECT_EQ(found ? found->Id : "(none)", pack ? pack : "(none)") << song;
        EXPECT_EQ(SongPack::SongIsIncludedInBuild(song), shipped) << song;
    }
}

TEST(SongPack, GivesEveryChallengeItsOwnSong) {
    std::set<std::string> songs;
    for (const SongPack* pack : SongPack::All()) {
        for (const std::string* song : pack->Songs()) songs.insert(*song);
        for (const std::string& featured : pack->SongsToFeature)
            EXPECT_TRUE(pack->Holds(featured)) << featured;
    }
    // The set drops repeats, so a song held by two packs would bring the size below 55.
    EXPECT_EQ(songs.size(), 55u);
    ASSERT_EQ(SongPack::IncludedInBuild().size(), 1u);
    EXPECT_EQ(SongPack::IncludedInBuild()[0], &SongPack::Tirlo);
}
