/*
 * Turns the packaged song list into albums, on first use, and keeps the result in one static
 * Catalogue that the query methods share. Albums() triggers BuildCatalogue, which loads the song
 * text and then the bundle hashes and passes both to Build; Build checks each song through
 * ReadSong and groups the songs by album. Inside, faults travel as texts, an empty one meaning
 * success, and a single bad song rejects the whole list. BuildError() only reports, so it says
 * nothing until the catalogue has been asked for.
 */
#include "data/songs/songs_database.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "data/songs/asset_bundles_helper.h"
#include "engine/assets/hash128.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"

namespace {

using json = nlohmann::json;

struct Catalogue {
    // True after the first attempt, even a failed one, so a broken resource is not loaded and
    // logged again on each query.
    bool built = false;
    std::vector<Album> albums;
    std::optional<std::string> error;
};

Catalogue& State() {
    static Catalogue catalogue;
    return catalogue;
}

// Reads an optional member; a wrong type is an error text.
template <typename T>
std::string Read(const json& song, const char* key, T& into) {
    const auto found = song.find(key);
    // The caller's value stays as it was, so an absent or null member cannot be told from its
    // default afterwards.
    if (found == song.end() || found->is_null()) return "";
    if constexpr (std::is_same_v<T, std::string>) {
        if (!found->is_string()) return fmt::format("its {} is not a text", key);
        into = found->get<std::string>();
    } else {
        // A number written 3.0 counts as a float and is refused; 3000000000 is an integer but
        // fails the range check before it can be narrowed to int.
        if (!found->is_number_integer()) return fmt::format("its {} is not an integer", key);
        const auto value = found->get<long long>();
        if (value < INT32_MIN || value > INT32_MAX) return fmt::format("its {} is out of range", key);
        into = static_cast<int>(value);
    }
    return "";
}

std::string ReadSong(const json& item, const std::map<std::string, std::string>& hashes, Song& song) {
    if (!item.is_object()) return "it is not an object";
    // Id comes first so that Build can name the song in the faults found after it; a bad Id itself
    // is reported by list position.
    for (const auto& [key, into] :
         {std::pair{"Id", &song.Id}, std::pair{"Title", &song.Title}, std::pair{"Artist", &song.Artist}})
        if (auto error = Read(item, key, *into); !error.empty()) return error;
    for (const auto& [key, into] :
         {std::pair{"EasyGrade", &song.EasyGrade}, std::pair{"NormalGrade", &song.NormalGrade},
          std::pair{"HardGrade", &song.HardGrade}, std::pair{"CurrentVersion", &song.CurrentVersion}})
        if (auto error = Read(item, key, *into); !error.empty()) return error;
    // Handled apart because null or absent must leave the grade empty, while 0 is a value. The
    // contains() test has to precede item[...], which on a const object requires the key to exist.
    if (item.contains("UberGrade") && !item["UberGrade"].is_null()) {
        int uber = 0;
        if (auto error = Read(item, "UberGrade", uber); !error.empty()) return error;
        song.UberGrade = uber;
    }
    std::string duration;
    if (auto error = Read(item, "Duration", duration); !error.empty()) return error;
    if (!duration.empty()) {
        const auto parsed = SongsDatabase::ParseDuration(duration);
        if (!parsed) return fmt::format("its Duration \"{}\" is not hh:mm:ss", duration);
        song.Duration = *parsed;
    }

    const auto albums = item.find("Albums");
    if (albums == item.end() || !albums->is_array()) return "it has no Albums";
    for (const auto& album : *albums) {
        if (!album.is_string()) return "one of its Albums is not a text";
        song.Albums.push_back(album.get<std::string>());
    }

    // The hash is stored as text but parsed once here, so a malformed one rejects the list with
    // the name of its bundle.
    const auto hash = hashes.find(song.BundleName());
    if (hash == hashes.end()) return fmt::format("crc has no hash for {}", song.BundleName());
    if (!engine::Hash128::Parse(hash->second))
        return fmt::format("the hash \"{}\" of {} is not 32 hex digits", hash->second, song.BundleName());
    song.Hash = hash->second;
    return "";
}

void BuildCatalogue(Catalogue& catalogue) {
    catalogue.built = true;
    const auto fail = [&](std::string error) {
        engine::Log::Error("The song catalogue cannot be built: {}", error);
        catalogue.error = std::move(error);
    };
    const auto songs = engine::Resources::LoadText("songs");  // a missing resource is logged by name
    if (!songs) return fail("the resource songs cannot be read");
    // The hashes must be loaded before AssetBundleCrc() is read, and its null test guards the
    // dereference in the call to Build.
    if (auto error = AssetBundlesHelper::LoadHashesData(); !error.empty()) return fail(error);
    if (!AssetBundlesHelper::AssetBundleCrc()) return fail("the resource crc does not exist");

    std::string error;
    auto albums = SongsDatabase::Build(*songs, *AssetBundlesHelper::AssetBundleCrc(), error);
    if (!albums) return fail(error);
    catalogue.albums = std::move(*albums);
}

}  // namespace

const std::vector<Album>& SongsDatabase::Albums() {
    auto& catalogue = State();
    if (!catalogue.built) BuildCatalogue(catalogue);
    return catalogue.albums;
}

std::shared_ptr<Song> SongsDatabase::FindSong(std::string_view songId) {
    for (const Album& album : Albums())
        for (const auto& song : album.Songs)
            if (song->Id == songId) return song;
    return nullptr;
}

void SongsDatabase::UnloadAllBundlesFromMemory() {
    // A song listed in several albums is one shared object, so it is asked to unload once per
    // album.
    for (const Album& album : Albums())
        for (const auto& song : album.Songs) song->UnloadBundleFromMemory();
}

const std::optional<std::string>& SongsDatabase::BuildError() {
    return State().error;
}

void SongsDatabase::Reset() {
    // Empties the catalogue in place: a reference from Albums() then sees an empty list, and a
    // song lives on only where someone else holds its shared_ptr.
    State() = Catalogue{};
    AssetBundlesHelper::Reset();
}

std::optional<std::vector<Album>> SongsDatabase::Build(std::string_view songsJson,
                                                       const std::map<std::string, std::string>& hashes,
                                                       std::string& error) {
    // Malformed JSON gives a discarded value instead of an exception; that is not an array, so the
    // next test catches it too.
    const json list = json::parse(songsJson, nullptr, /*allow_exceptions=*/false);
    if (!list.is_array()) {
        error = "the resource songs is not a JSON array";
        return std::nullopt;
    }
    std::vector<std::shared_ptr<Song>> songs;
    for (size_t i = 0; i < list.size(); ++i) {
        auto song = std::make_shared<Song>();
        if (auto fault = ReadSong(list[i], hashes, *song); !fault.empty()) {
            error = song->Id.empty() ? fmt::format("song {} of the list: {}", i + 1, fault)
                                     : fmt::format("song {}: {}", song->Id, fault);
            return std::nullopt;
        }
        songs.push_back(std::move(song));
    }

    // Albums stand in the order of their first mention: songs with albums [a, b] and then [b, c]
    // give a, b, c, with both songs in b. A song with an empty Albums array passes the checks but
    // lands in no album, so FindSong cannot return it.
    std::vector<Album> albums;
    for (const auto& song : songs) {
        for (const auto& id : song->Albums) {
            auto album =
                std::find_if(albums.begin(), albums.end(), [&](const Album& a) { return a.Id == id; });
            if (album == albums.end()) album = albums.insert(albums.end(), Album{id, id, {}});
            // A song listing the same album twice is still listed once in it.
            if (album->Songs.empty() || album->Songs.back() != song) album->Songs.push_back(song);
        }
    }
    return albums;
}

// For "-1.02:03:04.5" the sign and the day are cut off first; then ((1 * 24 + 2) * 60 + 3) * 60 +
// 4 = 93784 seconds plus 500 ms, negated, gives -93784500 ms.
std::optional<std::chrono::milliseconds> SongsDatabase::ParseDuration(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    // The limit is exclusive: 59 seconds pass, 60 do not. from_chars stops at the first foreign
    // character, so comparing end with the end of the part is what refuses "5x".
    const auto number = [&](std::string_view part, long long limit) -> std::optional<long long> {
        long long value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || value < 0 ||
            value >= limit)
            return std::nullopt;
        return value;
    };

    long long days = 0;
    const size_t firstColon = text.find(':');
    if (firstColon == std::string_view::npos) return std::nullopt;
    // Only a dot before the first colon separates the days; a later one belongs to the fraction.
    if (const size_t dot = text.substr(0, firstColon).find('.'); dot != std::string_view::npos) {
        const auto d = number(text.substr(0, dot), 10675199);
        if (!d) return std::nullopt;
        days = *d;
        text.remove_prefix(dot + 1);
    }
    const size_t colon1 = text.find(':');
    const size_t colon2 = text.find(':', colon1 + 1);
    if (colon2 == std::string_view::npos) return std::nullopt;
    // A third colon ends up in this part, where number() refuses it.
    std::string_view secondsPart = text.substr(colon2 + 1);
    std::string_view fraction;
    if (const size_t dot = secondsPart.find('.'); dot != std::string_view::npos) {
        fraction = secondsPart.substr(dot + 1);
        secondsPart = secondsPart.substr(0, dot);
        if (fraction.empty() || fraction.size() > 7 ||
            !std::all_of(fraction.begin(), fraction.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
    }
    const auto hours = number(text.substr(0, colon1), 24);
    const auto minutes = number(text.substr(colon1 + 1, colon2 - colon1 - 1), 60);
    const auto seconds = number(secondsPart, 60);
    if (!hours || !minutes || !seconds) return std::nullopt;

    long long milliseconds = (((days * 24 + *hours) * 60 + *minutes) * 60 + *seconds) * 1000;
    // The fraction counts in tenths, hundredths, thousandths of a second; finer digits are dropped.
    long long scale = 100;
    // ".1234567" adds 100 + 20 + 3, then scale reaches 0 and ends the loop; ".05" adds 50.
    for (size_t i = 0; i < fraction.size() && scale > 0; ++i, scale /= 10)
        milliseconds += (fraction[i] - '0') * scale;
    return std::chrono::milliseconds(negative ? -milliseconds : milliseconds);
}
