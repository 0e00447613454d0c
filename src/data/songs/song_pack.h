#pragma once
// The eleven worlds of the hub map, five songs each: slot s of pack k (both from 1) is challenge
// (k - 1) * 5 + s.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class SongPack {
public:
    SongPack(std::string id, std::string song1, std::string song2, std::string song3, std::string song4,
             std::string song5, std::vector<std::string> songsToFeature);

    const std::string Id;
    const std::string Song1, Song2, Song3, Song4, Song5;
    const std::vector<std::string> SongsToFeature;

    std::array<const std::string*, 5> Songs() const { return {&Song1, &Song2, &Song3, &Song4, &Song5}; }
    bool Holds(std::string_view songId) const;

    static const SongPack Tirlo, Seaside, ZublaEntrance, Zubla, Gobli, Nymera, HojoCastle, Sewers, Urkon,
        X167, Toricity;
    // The packs in map order.
    static std::span<const SongPack* const> All();
    // The packs whose bundles ship with the application: the first one.
    static std::span<const SongPack* const> IncludedInBuild();

    static bool SongIsIncludedInBuild(std::string_view songId);
    // The first pack of All() holding the song; null when none does.
    static const SongPack* GetSongPackOfSong(std::string_view songId);
    // The song's position over all packs, from 1 (pack index * 5 + slot); 0 when no pack holds it.
    static int GetSongPositionInPullaria(std::string_view songId);
};
