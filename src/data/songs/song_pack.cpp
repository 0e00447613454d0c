/*
 * Defines the eleven packs as fixed data and answers lookups by song id with plain linear searches
 * over them. The static lookups walk All(), or the shorter IncludedInBuild(), and compare the id
 * with the five songs of a pack. The order of the array in All() and of the songs inside a pack is
 * data too, since the challenge numbers come from it. An id that no pack holds gives false, null
 * or 0, not an error.
 */
#include "data/songs/song_pack.h"

#include <algorithm>

// SongsToFeature is not checked against the five songs here; the packs below keep to their own
// songs.
SongPack::SongPack(std::string id, std::string song1, std::string song2, std::string song3, std::string song4,
                   std::string song5, std::vector<std::string> songsToFeature)
    : Id(std::move(id)),
      Song1(std::move(song1)),
      Song2(std::move(song2)),
      Song3(std::move(song3)),
      Song4(std::move(song4)),
      Song5(std::move(song5)),
      SongsToFeature(std::move(songsToFeature)) {}

// The place in the argument list is the slot: matriarchy is slot 2, and exchanging two songs
// changes their challenge numbers.
const SongPack SongPack::Tirlo("tirlo", "runningthroughfields", "matriarchy", "magicalflute", "iamready",
                               "yourewelcome", {"matriarchy", "magicalflute"});
const SongPack SongPack::Seaside("seaside", "overthesky", "major9", "keygen20", "ocean", "fireworks",
                                 {"keygen20"});
const SongPack SongPack::ZublaEntrance("zublaentrance", "korobeiniki", "megalonaan", "kurakura",
                                       "watermelons", "orvexcracktro4", {"korobeiniki"});
const SongPack SongPack::Zubla("zubla", "keygen21", "bandana", "capriccio", "bloodybeaks", "cobblesofhell",
                               {"capriccio", "keygen21"});
const SongPack SongPack::Gobli("gobli", "marmite", "godotvalley", "tolvane", "runforjoy", "talvio",
                               {"godotvalley", "runforjoy"});
const SongPack SongPack::Nymera("nymera", "balladcoolfish", "naive", "settlers7", "keygen23", "mega23",
                                {"mega23", "keygen23"});
const SongPack SongPack::HojoCastle("hojocastle", "ghostghost", "keygen22", "8bitdojo", "keygen19",
                                    "nefariouscrown", {"keygen19"});
const SongPack SongPack::Sewers("sewers", "datasalen", "isocity", "blackhattower", "lobsterloser", "veltrane",
                                {"veltrane", "isocity"});
const SongPack SongPack::Urkon("urkon", "powerwithouttheprice", "hundreddollar", "makingmusic", "lovesong",
                               "badtelevision", {"badtelevision", "makingmusic"});
const SongPack SongPack::X167("x167", "gameovercity", "ststylemedley", "losatankar", "enemiescloser",
                              "solitude", {"solitude", "ststylemedley"});
const SongPack SongPack::Toricity("toricity", "starlighthome", "theforce", "callmeagain", "cosmology",
                                  "hyperfemaleninja", {"hyperfemaleninja", "theforce"});

bool SongPack::Holds(std::string_view songId) const {
    // Songs() hands out pointers to this pack's own strings, so no text is copied; the comparison
    // is exact, case included.
    const auto songs = Songs();
    return std::any_of(songs.begin(), songs.end(), [&](const std::string* song) { return *song == songId; });
}

std::span<const SongPack* const> SongPack::All() {
    // Addresses, not copies: a lookup returns the very object behind the named constant. A pack
    // added anywhere but at the end renumbers the ones after it.
    static const std::array<const SongPack*, 11> all = {&Tirlo, &Seaside, &ZublaEntrance, &Zubla,
                                                        &Gobli, &Nymera,  &HojoCastle,    &Sewers,
                                                        &Urkon, &X167,    &Toricity};
    return all;
}

std::span<const SongPack* const> SongPack::IncludedInBuild() {
    static const std::array<const SongPack*, 1> included = {&Tirlo};
    return included;
}

bool SongPack::SongIsIncludedInBuild(std::string_view songId) {
    const auto packs = IncludedInBuild();
    return std::any_of(packs.begin(), packs.end(), [&](const SongPack* pack) { return pack->Holds(songId); });
}

const SongPack* SongPack::GetSongPackOfSong(std::string_view songId) {
    for (const SongPack* pack : All())
        if (pack->Holds(songId)) return pack;
    return nullptr;
}

int SongPack::GetSongPositionInPullaria(std::string_view songId) {
    const auto packs = All();
    for (size_t pack = 0; pack < packs.size(); ++pack) {
        const auto songs = packs[pack]->Songs();
        // Pack and slot count from 0 here: korobeiniki is slot 0 of pack 2, so 2 * 5 + 0 + 1 = 11.
        // The factor 5 is the size of Songs() and must follow it.
        for (size_t slot = 0; slot < songs.size(); ++slot)
            if (*songs[slot] == songId) return static_cast<int>(pack * 5 + slot + 1);
    }
    // Real positions start at 1, so 0 cannot be mistaken for one.
    return 0;
}
