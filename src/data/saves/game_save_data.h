#pragma once
// The earlier layout of the game save (format version 2): the player's settings and the device offsets
// in one preferences record, achievements progress in the save. Such files are not converted: no
// serializer is registered for these records by the game.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/saves/game_enums.h"
#include "data/saves/json_record.h"
#include "data/saves/level_progress.h"
#include "toolkit/text/glob.h"

namespace Kestrad::Saves {

class GameSavePreferences {
public:
    static inline VibrationType DefaultVibrations = VibrationType::Disabled;
    static inline ChimeType DefaultChime = ChimeType::None;

    ::Difficulty Difficulty = ::Difficulty::Easy;
    VibrationType Vibrations = DefaultVibrations;
    ChimeType Chime = DefaultChime;
    float AudioOffset = 0;
    float InputOffset = 0;
    bool SyncDone = false;
    bool DisableWebcam = false;

    // The same proxy of the text language as the current preferences.
    KestradToolbox::Text::Glob::Language Language() const {
        return KestradToolbox::Text::Glob::DefaultLanguage;
    }
    void SetLanguage(KestradToolbox::Text::Glob::Language language) {
        KestradToolbox::Text::Glob::DefaultLanguage = language;
    }

    static const JsonRecord<GameSavePreferences>& JsonMembers();
};

class GameSaveData : public LevelProgress {
public:
    std::vector<std::int32_t> QuillosDancesSeen;
    bool ArcadeModeUnlocked = false;
    std::map<std::string, std::uint16_t> Achievements;  // achievement id -> progress
    std::vector<std::string> ArcadeSongsUnlocked;
    std::int32_t GameSaveVersion = 2;
    std::optional<std::string> StoryOutroToPlay;

    static const JsonRecord<GameSaveData>& JsonMembers();
};

}  // namespace Kestrad::Saves
