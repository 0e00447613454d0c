#pragma once
// The achievement framework: achievements with a completion value, the platform handler that would report
// them, and the id each achievement carries on a store.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

class AchievementContext;

namespace Kestrad::Achievements {

// A value outside the range an argument accepts; `paramName` names the argument.
class ArgumentOutOfRangeError : public std::out_of_range {
public:
    ArgumentOutOfRangeError(std::string paramName, const std::string& message)
        : std::out_of_range(message), paramName(std::move(paramName)) {}
    std::string paramName;
};

// The id of an achievement class, declared beside it as `static constexpr SteamAchievementId Id{"..."}`.
struct AchievementId {
    std::string_view Id;
};
// The id on the Steam store.
struct SteamAchievementId : AchievementId {};

class Achievement {
public:
    virtual ~Achievement() = default;

    // The completion value; never 0.
    std::uint16_t MaxValue() const { return maxValue; }
    // 0 is refused (ArgumentOutOfRangeError naming "MaxValue").
    void SetMaxValue(std::uint16_t value);

protected:
    std::uint16_t maxValue = 1;
};

// An achievement that is either reached or not: completion value 1.
class AchievementBool : public Achievement {
public:
    AchievementBool() { maxValue = 1; }
    // Computed afresh each time from the game's state.
    virtual bool IsUnlocked(const AchievementContext& game) const = 0;
};

// The platform layer that reports progress to an achievement service.
class AchievementHandler {
public:
    virtual ~AchievementHandler() = default;
    virtual void UpdateCompletion(std::string_view achievementId, const Achievement& achievement) = 0;
};

}  // namespace Kestrad::Achievements
