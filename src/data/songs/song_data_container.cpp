/*
 * Puts together a song's sheet and audio clip, from a custom song's folder or from a bundle
 * already in memory. PrepareClip can start the decoding early as a job, ClipReady tells whether
 * that job is finished, and GetSongData takes its result when song, version and clip name match,
 * else it decodes on the spot. One process-wide slot holds the prepared clip, so preparing another
 * replaces it. An unreadable sheet fails the whole call, whereas a bundle without audio still
 * gives its sheet.
 */
#include "data/songs/song_data_container.h"

#include <algorithm>
#include <cctype>

#include "data/sheet/msf_converter.h"
#include "data/songs/song.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/platform.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/background_jobs.h"
#include "engine/core/log.h"
#include "toolkit/base/util.h"

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes outside ASCII can be.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The first asset name holding `needle` (names are lower case; so is the needle).
const std::string* FirstContaining(const std::vector<std::string>& names, const std::string& needle) {
    const auto found = std::find_if(names.begin(), names.end(), [&](const std::string& name) {
        return name.find(needle) != std::string::npos;
    });
    // The pointer leads into the caller's list, so it is valid only while that list lives
    // unchanged.
    return found == names.end() ? nullptr : &*found;
}

std::optional<QUORLibrary::MusicSheet> ReadSheet(std::string_view text, std::string_view songId,
                                                 const std::string& source) {
    // Only a format error becomes nullopt; any other exception passes through to the caller.
    try {
        return QUORLibrary::MsfConverter::GetSheetFromMsf(text);
    } catch (const QUORLibrary::SheetFormatError& error) {
        engine::Log::Error("The sheet of song {} ({}) cannot be read: {}", songId, source, error.what());
        return std::nullopt;
    }
}

// The audio asset of a song: ".ogg", else ".mp3"; with `storyMode` the ".story" versions first.
const std::string* ClipName(const std::vector<std::string>& names, const Song& song, bool storyMode) {
    const std::string id = Lower(song.Id);
    // The plain search cannot pick up a story version: "ocean.ogg" does not occur within
    // "ocean.story.ogg".
    const std::string* ogg = FirstContaining(names, id + ".ogg");
    const std::string* mp3 = FirstContaining(names, id + ".mp3");
    const std::string* storyOgg = FirstContaining(names, id + ".story.ogg");
    const std::string* storyMp3 = FirstContaining(names, id + ".story.mp3");
    // In story mode the order is story ogg, story mp3, ogg, mp3; otherwise the story files are
    // ignored. Null when none fits.
    return storyMode && storyOgg ? storyOgg : storyMode && storyMp3 ? storyMp3 : ogg ? ogg : mp3;
}

// A decoding started by PrepareClip, for the song of that id and hash (the bundle's version).
struct PreparedClip {
    std::string songId;
    std::string hash;
    std::string clipName;
    engine::Job<engine::AudioClip::Decoded> job;
};

std::optional<PreparedClip>& Prepared() {
    static std::optional<PreparedClip> prepared;
    return prepared;
}

// Compares song and version but not the clip name, so callers that care about story mode compare
// that themselves.
bool PreparedFor(const Song& song) {
    const auto& prepared = Prepared();
    return prepared && prepared->songId == song.Id && prepared->hash == song.Hash;
}

}  // namespace

void SongDataContainer::PrepareClip(const Song& song, bool storyMode) {
    if (song.IsCustom() || !song.Bundle || !song.Bundle->IsLoaded()) return;
    const std::string* clipName = ClipName(song.Bundle->AssetNames(), song, storyMode);
    // A clip that is already prepared or still decoding is kept. The same song in the other story
    // mode can have another clip name, and then the slot is replaced.
    if (!clipName || (PreparedFor(song) && Prepared()->clipName == *clipName)) return;
    auto bytes = song.Bundle->LoadBytes(*clipName);  // a failed read is logged by the bundle
    if (!bytes) return;
    // Only the last extension goes: "ocean.story.ogg" gives the name "ocean.story".
    std::string name = std::filesystem::path(*clipName).stem().string();
    // The bytes are moved into the job, so the decoding works on its own data and does not call
    // the bundle.
    Prepared().emplace(
        PreparedClip{song.Id, song.Hash, *clipName,
                     engine::Job<engine::AudioClip::Decoded>([bytes = std::move(*bytes), name] {
                         return engine::AudioClip::Decode(std::as_bytes(std::span(bytes)), name);
                     })});
}

bool SongDataContainer::ClipReady(const Song& song) {
    // Also true when nothing is prepared for this song, since there is then no job to wait for;
    // GetSongData will do the decoding itself.
    return !PreparedFor(song) || Prepared()->job.Ready();
}

std::optional<SongDataContainer> SongDataContainer::GetSongData(std::string_view songId,
                                                                const Song& songToPlay, bool storyMode) {
    SongDataContainer data;
    if (songToPlay.IsCustom()) {
        // A custom song's folder and file names use the id exactly as given, unlike the lower-case
        // search in a bundle.
        const std::filesystem::path folder = CustomSongsFolder / std::string(songId);
        const std::filesystem::path sheetFile = folder / (std::string(songId) + ".sheet.txt");
        auto text = engine::Platform::ReadText(sheetFile);
        if (!text) {
            engine::Log::Error("The sheet of custom song {} cannot be read: {}", songId, text.error);
            return std::nullopt;
        }
        data.Sheet = ReadSheet(text.data, songId, sheetFile.string());
        if (!data.Sheet) return std::nullopt;
        data.Clip = GetAudioClipFromOggFile(folder / (std::string(songId) + ".ogg"));
        return data;
    }

    const auto& bundle = songToPlay.Bundle;
    if (!bundle || !bundle->IsLoaded()) {
        engine::Log::Error("Song {} has no bundle in memory", songToPlay.Id);
        return std::nullopt;
    }
    const auto& names = bundle->AssetNames();
    // The sheet is looked up by songId but the clip by songToPlay.Id, so the two ids may differ.
    // The id is lowered to match the asset names.
    const std::string* sheetName = FirstContaining(names, Lower(songId) + ".sheet.txt");
    if (!sheetName) {
        engine::Log::Error("The bundle {} holds no sheet {}.sheet.txt", bundle->Name(), songId);
        return std::nullopt;
    }
    const auto text = bundle->LoadText(*sheetName);  // a failed read is logged by the bundle
    if (!text) return std::nullopt;
    data.Sheet = ReadSheet(*text, songId, bundle->Name() + "/" + *sheetName);
    if (!data.Sheet) return std::nullopt;

    const std::string* clipName = ClipName(names, songToPlay, storyMode);
    // A bundle without a matching audio asset is no failure: the sheet is returned and Clip is
    // left as it was.
    if (!clipName) return data;
    // The clip name is compared too, so audio prepared for the other story mode is not used by
    // mistake.
    if (auto& prepared = Prepared(); PreparedFor(songToPlay) && prepared->clipName == *clipName) {
        engine::AudioClip::Decoded decoded = prepared->job.Take();  // waits when it is not done yet
        // The result has been taken out of the job, so the slot is emptied; playing the song again
        // needs a new PrepareClip or decodes below.
        prepared.reset();
        // A failed decoding is logged and the sheet is returned with a null clip; the bytes are
        // not decoded a second time.
        if (!decoded.clip) engine::Log::Error("{}", decoded.error);
        data.Clip = std::move(decoded.clip);
        return data;
    }
    // Nothing suitable was prepared, so the clip is read and decoded within this call, and the
    // caller waits for it.
    if (const auto bytes = bundle->LoadBytes(*clipName)) {
        data.Clip = engine::AudioClip::FromMemory(std::as_bytes(std::span(*bytes)),
                                                  std::filesystem::path(*clipName).stem().string());
    }
    return data;
}

std::shared_ptr<engine::AudioClip> SongDataContainer::GetAudioClipFromOggFile(
    const std::filesystem::path& path) {
    std::error_code error;
    // This overload reports failure through the error code and does not throw for it; the path is
    // then used as it was given.
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return engine::AudioClip::FromFile("file://" + (error ? path : absolute).string());
}

std::filesystem::path SongDataContainer::GetCustomSheetPath(std::string_view songId) {
    // The parts are joined without a separator, so the application path has to end with one.
    return Util::ApplicationPath() + "customsheets/" + std::string(songId) + ".sheet.txt";
}
