/*
 * Maps two save records to JSON by pairing each stored name with a member pointer, from which the
 * codec's templates make a writer and a reader. The names are the stored format: a renamed entry
 * no longer matches values already written. Each list is built on the first call and shared
 * afterwards.
 */
#include "data/saves/game_save_data.h"

#include "data/saves/json_codec.h"

namespace Kestrad::Saves {

const JsonRecord<GameSavePreferences>& GameSavePreferences::JsonMembers() {
    static const auto record = MakeJsonRecord<GameSavePreferences>([](auto& r) {
        // Language has no field here: its setter changes the global text language as soon as it is
        // read. A Difficulty of 7 is outside the 4 values, so the member stays unchanged.
        r.Field("Difficulty", &GameSavePreferences::Difficulty)
            .Field("Vibrations", &GameSavePreferences::Vibrations)
            .Field("Chime", &GameSavePreferences::Chime)
            .Property("Language", &GameSavePreferences::Language, &GameSavePreferences::SetLanguage)
            .Field("AudioOffset", &GameSavePreferences::AudioOffset)
            .Field("InputOffset", &GameSavePreferences::InputOffset)
            .Field("SyncDone", &GameSavePreferences::SyncDone)
            .Field("DisableWebcam", &GameSavePreferences::DisableWebcam);
    });
    return record;
}

const JsonRecord<GameSaveData>& GameSaveData::JsonMembers() {
    static const auto record = MakeJsonRecord<GameSaveData>([](auto& r) {
        // The three stats members are inherited through LevelProgress; Field also takes pointers
        // to base members.
        r.Field("ArcadeStats", &GameSaveData::ArcadeStats)
            .Field("StoryStats", &GameSaveData::StoryStats)
            .Field("ChallengeStats", &GameSaveData::ChallengeStats)
            .Field("QuillosDancesSeen", &GameSaveData::QuillosDancesSeen)
            .Field("ArcadeModeUnlocked", &GameSaveData::ArcadeModeUnlocked)
            .Field("Achievements", &GameSaveData::Achievements)
            .Field("ArcadeSongsUnlocked", &GameSaveData::ArcadeSongsUnlocked)
            .Field("GameSaveVersion", &GameSaveData::GameSaveVersion)
            .Field("StoryOutroToPlay", &GameSaveData::StoryOutroToPlay);
    });
    return record;
}

}  // namespace Kestrad::Saves
