#pragma once
// The song catalogue, built once from the packaged texts "songs" (a JSON array of songs) and "crc" (the
// bundle hashes).
//
// A song of "songs" is an object with "Id", "Title", "Artist" (texts), "EasyGrade", "NormalGrade",
// "HardGrade", "CurrentVersion" (integers), "UberGrade" (an integer or null), "Duration" (a text
// "[-][d.]hh:mm:ss[.fraction]") and "Albums" (texts, required); other keys are ignored and a missing or
// null one leaves the zero value. Its hash is always the one "crc" gives for "song-" + Id.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/songs/song.h"

class SongsDatabase {
public:
    // Built on first use. A catalogue that cannot be built (a missing resource, a song without albums or
    // without a hash...) is a logged error naming the fault, and then stays empty.
    static const std::vector<Album>& Albums();
    // The first song with that id, albums in order; null when none.
    static std::shared_ptr<Song> FindSong(std::string_view songId);
    static void UnloadAllBundlesFromMemory();
    // Why the catalogue is empty, when it could not be built.
    static const std::optional<std::string>& BuildError();
    // Forgets the catalogue (a fresh game in the same process); the next use builds it again.
    static void Reset();

    // The albums of a song list, with hashes from `hashes`; nullopt, with the fault in `error`, when the list
    // cannot be read.
    static std::optional<std::vector<Album>> Build(std::string_view songsJson,
                                                   const std::map<std::string, std::string>& hashes,
                                                   std::string& error);
    // "[-][d.]hh:mm:ss[.fraction]" (hours below 24, minutes and seconds below 60); nullopt otherwise.
    static std::optional<std::chrono::milliseconds> ParseDuration(std::string_view text);
};
