/*
 * Tallies judgements per player and counts occupied slots, borrowing the level statistics'
 * counting and ratio rules so that both score alike.
 */
#include "data/stats/multiplayer_data.h"

#include <algorithm>

#include "data/stats/stats.h"

void MultiplayerData::PlayerIdentity::AddValidation(TickValidation validation) {
    CountValidation(*this, validation);
}

float MultiplayerData::PlayerIdentity::ScoreRatio() const {
    return Stats::GetScoreRatio(PerfectCount, CoolCount, BadCount, MissCount);
}

int MultiplayerData::PlayersCount() const {
    return static_cast<int>(
        std::ranges::count_if(players, [](const auto& slot) { return slot.has_value(); }));
}
