#pragma once
// The game's thirteen achievements. Each is reached or not (completion value 1) and recomputes its
// condition from the game's state each time it is asked. "Hard grade" below is the grade stored with the
// best Hard score of a song.

#include "data/achievements/achievement.h"
#include "data/achievements/achievement_context.h"

// Every song of the catalogue outside the custom songs, except "mountainstage", has a Hard grade of S, A or
// B.
class AllStarNewbieAchievement : public Kestrad::Achievements::AchievementBool {
public:
    static constexpr Kestrad::Achievements::SteamAchievementId Id{{"allnewbie"}};
    bool IsUnlocked(const AchievementContext& game) const override;
};

// The same songs all have a Hard grade of S or A.
class AllStarTeacherAchievement : public Kestrad::Achievements::AchievementBool {
public:
    static constexpr Kestrad::Achievements::SteamAchievementId Id{{"allteacher"}};
    bool IsUnlocked(const AchievementContext& game) const override;
};

// Every song of the story album except "mountainstage" has a Hard grade. A catalogue without the story
// album is an error.
class MainScoreNewbieAchievement : public Kestrad::Achievements::AchievementBool {
public:
    static constexpr Kestrad::Achievements::SteamAchievementId Id{{"mainnewbie"}};
    bool IsUnlocked(const AchievementContext& game) const override;
};

// The same songs all have a Hard grade of S or A.
class MainScoreTeacherAchievement : public Kestrad::Achievements::AchievementBool {
public:
    static constexpr Kestrad::Achievements::SteamAchievementId Id{{"mainteacher"}};
    bool IsUnlocked(const AchievementContext& game) const override;
};

// More than four restarts of the current level.
class BeBraveAchievement : public Kestrad::Achievements::AchievementBool {
public:
    static constexpr Kestrad::Achievements::SteamAchievementId Id{{"bebrave"}};
    bool IsUnlocked(const AchievementContext& game) const override;
};

// More than four losses on Easy in a row.
class YouSuckAchievement : public Kestrad::Achievements::AchievementBool {
public:
    static constexpr Kestrad::Achievements::SteamAchievementId Id{{"yousuck"}};
    bool IsUnlocked(const AchievementContext& game) const override;
};

// Fifty challenges cleared at least on Easy.
class ChallengeDoneAchievement : public Kestrad::Achievements::AchievementBool {
public:
    static constexpr Kestrad::Achievements::SteamAchievementId Id{{"challenge"}};
    bool IsUnlocked(const AchievementContext& game) const override;
};

// The cameo dances 1 to 11 have been seen, the eighth excepted.
class DanceDanceAchievement : public Kestrad::Achievements::AchievementBool {
public:
    static constexpr Kestrad::Achievements::SteamAchievementId Id{{"dancedance"}};
    bool IsUnlocked(const AchievementContext& game) const override;
};

// The level held no Perfect, Cool or Bad: only misses, or nothing judged.
class SleepingAchievement : public Kestrad::Achievements::AchievementBool {
public:
    static constexpr Kestrad::Achievements::SteamAchievementId Id{{"sleeping"}};
    bool IsUnlocked(const AchievementContext& game) const override;
};

// Exactly one judgement of the level was not a Perfect.
class SadAchievement : public Kestrad::Achievements::AchievementBool {
public:
    static constexpr Kestrad::Achievements::SteamAchievementId Id{{"sad"}};
    bool IsUnlocked(const AchievementContext& game) const override;
};

// The song "8bitdojo" is unlocked for arcade mode.
class VirusExeAchievement : public Kestrad::Achievements::AchievementBool {
public:
    static constexpr Kestrad::Achievements::SteamAchievementId Id{{"virus"}};
    bool IsUnlocked(const AchievementContext& game) const override;
};

// The save's hidden flag.
class DorvHatesYouAchievement : public Kestrad::Achievements::AchievementBool {
public:
    static constexpr Kestrad::Achievements::SteamAchievementId Id{{"dorvhatesyou"}};
    bool IsUnlocked(const AchievementContext& game) const override;
};

// Never reached.
class BlablatorAchievement : public Kestrad::Achievements::AchievementBool {
public:
    static constexpr Kestrad::Achievements::SteamAchievementId Id{{"blablator"}};
    bool IsUnlocked(const AchievementContext& game) const override;
};
