#pragma once
// The registry of achievements and the handler that reports them. The game installs no handler and
// registers no achievement, so every notification returns at once and no condition is evaluated.

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "data/achievements/achievement.h"

namespace Kestrad::Achievements {

class AchievementsManager {
public:
    struct AchievementCurrentId {
        std::unique_ptr<Kestrad::Achievements::Achievement> Achievement;
        std::string Id;
    };

    // Absent in this game.
    AchievementHandler* Handler() const { return handler_.get(); }
    const std::map<std::type_index, AchievementCurrentId>& AllAchievements() const {
        return allAchievements_;
    }

    // Tells the handler that achievement T may have changed: nothing without a handler or when T is not
    // registered.
    template <typename T>
    void UpdateCompletion() const {
        if (!handler_) return;
        const auto entry = allAchievements_.find(std::type_index(typeid(T)));
        if (entry == allAchievements_.end()) return;
        handler_->UpdateCompletion(entry->second.Id, *entry->second.Achievement);
    }

    // For a platform layer that reports achievements; the game itself calls neither.
    void SetHandler(std::shared_ptr<AchievementHandler> handler) { handler_ = std::move(handler); }
    // Registers one instance of T under its declared id (T::Id); registering T again replaces it.
    template <typename T>
    T& Register() {
        auto achievement = std::make_unique<T>();
        T& registered = *achievement;
        allAchievements_[std::type_index(typeid(T))] = {std::move(achievement), std::string(T::Id.Id)};
        return registered;
    }

private:
    std::map<std::type_index, AchievementCurrentId> allAchievements_;
    std::shared_ptr<AchievementHandler> handler_;
};

}  // namespace Kestrad::Achievements
