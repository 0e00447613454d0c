/*
 * Answers the input layer's questions from the DataManager, testing HasInstance() before
 * Instance() so that a missing manager gives a neutral answer.
 */
#include "gameplay/input/input_game_state.h"

#include "data/state/data_manager.h"
#include "data/stats/multiplayer_data.h"

namespace InputGameState {

bool DebugKeysBound() {
    return developmentBuild || (DataManager::HasInstance() &&
                                DataManager::Instance().MachineType == DataManager::Machine::Festival);
}

// The pointer leads into the manager itself, so fetch it anew rather than keep it beyond the
// manager's life.
const MultiplayerData* Multiplayer() {
    return DataManager::HasInstance() ? &DataManager::Instance().Multiplayer : nullptr;
}

bool MultiplayerActive() {
    const MultiplayerData* roster = Multiplayer();
    return roster && roster->Activated;
}

void HapticFeedback(bool selection) {
    if (DataManager::HasInstance()) DataManager::Instance().HapticFeedback(selection);
}

}  // namespace InputGameState
