#pragma once
// What a level needs of its song: the music sheet and the audio clip, read from the song's bundle in memory
// or, for a custom song, from the folder "customsongs/<id>/" under the working folder.

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/sheet/music_sheet.h"

namespace engine {
class AudioClip;
}
class Song;

class SongDataContainer {
public:
    std::shared_ptr<engine::AudioClip> Clip;  // null when the song has no playable audio
    std::optional<QUORLibrary::MusicSheet> Sheet;

    static inline std::filesystem::path CustomSongsFolder = "customsongs";  // relative: the working folder

    // The sheet named after `songId` and the audio of `songToPlay` (".ogg", else ".mp3"; with `storyMode`
    // the ".story.ogg" or ".story.mp3" version first). A song of the album "customsongs" is read from
    // CustomSongsFolder / songId, never from a bundle. No bundle in memory, no sheet or an unreadable one is
    // a logged error naming the song, and nullopt; no audio is only a container without clip.
    static std::optional<SongDataContainer> GetSongData(std::string_view songId, const Song& songToPlay,
                                                        bool storyMode);
    // Starts decoding, on a worker thread, the audio that GetSongData will pick for `song`, out of its bundle
    // in memory: a long song takes a large part of a second to decode, which the frames of a transition can
    // hide. GetSongData then takes the prepared clip. One song is prepared at a time (a new one replaces
    // it); nothing starts for a custom song, a bundle not in memory, or a song already being prepared.
    static void PrepareClip(const Song& song, bool storyMode);
    // False while a decoding prepared for this song still runs.
    static bool ClipReady(const Song& song);
    // An Ogg Vorbis file of the device; null (the engine logs why) when it is missing or does not decode.
    static std::shared_ptr<engine::AudioClip> GetAudioClipFromOggFile(const std::filesystem::path& path);
    // "customsheets/<id>.sheet.txt" in the application folder (Util::ApplicationPath).
    static std::filesystem::path GetCustomSheetPath(std::string_view songId);
};

// The catalogue fields of a song, without its hash.
struct SongDTO {
    std::string Id;
    std::string Title;
    std::string Artist;
    int EasyGrade = 0;
    int NormalGrade = 0;
    int HardGrade = 0;
    std::optional<int> UberGrade;
    int CurrentVersion = 0;
    std::chrono::milliseconds Duration{0};
    std::vector<std::string> Albums;
};
