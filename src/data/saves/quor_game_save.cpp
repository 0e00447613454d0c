/*
 * Declares how the game save, its preferences and its summary map to JSON. Each table is built on
 * first use; its order decides the written order, while reading goes by name.
 */
#include "data/saves/quor_game_save.h"

#include "data/saves/json_codec.h"

namespace Kestrad::Saves {

const JsonRecord<QuorGamePreferences>& QuorGamePreferences::JsonMembers() {
    // Language has no field behind it, so it goes through its getter and setter, and reading a
    // save changes the global language.
    static const auto record = MakeJsonRecord<QuorGamePreferences>([](auto& r) {
        r.Field("Difficulty", &QuorGamePreferences::Difficulty)
            .Field("Vibrations", &QuorGamePreferences::Vibrations)
            .Field("Chime", &QuorGamePreferences::Chime)
            .Property("Language", &QuorGamePreferences::Language, &QuorGamePreferences::SetLanguage)
            .Field("DisableWebcam", &QuorGamePreferences::DisableWebcam);
    });
    return record;
}

const JsonRecord<QuorGameSaveSummary>& QuorGameSaveSummary::JsonMembers() {
    // With an empty member list, reading still demands a JSON object but ignores whatever it
    // holds.
    static const JsonRecord<QuorGameSaveSummary> record;
    return record;
}

const JsonRecord<QuorGameSave>& QuorGameSave::JsonMembers() {
    static const auto record = MakeJsonRecord<QuorGameSave>([](auto& r) {
        // The first three maps are inherited from LevelProgress and listed like own fields, so
        // they sit at the top level of the save.
        r.Field("ArcadeStats", &QuorGameSave::ArcadeStats)
            .Field("StoryStats", &QuorGameSave::StoryStats)
            .Field("ChallengeStats", &QuorGameSave::ChallengeStats)
            .Field("QuillosDancesSeen", &QuorGameSave::QuillosDancesSeen)
            .Field("ArcadeModeUnlocked", &QuorGameSave::ArcadeModeUnlocked)
            .Field("DorvHatesYou", &QuorGameSave::DorvHatesYou)
            .Field("ArcadeSongsUnlocked", &QuorGameSave::ArcadeSongsUnlocked)
            .Field("Preferences", &QuorGameSave::Preferences)
            .Field("StoryOutroToPlay", &QuorGameSave::StoryOutroToPlay);
    });
    return record;
}

}  // namespace Kestrad::Saves
