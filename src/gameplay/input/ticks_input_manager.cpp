/*
 * Finds the scene's manager through a cached reference and, while local multiplayer is active,
 * builds one input for each occupied slot of the roster.
 */
#include "gameplay/input/ticks_input_manager.h"

#include "data/stats/multiplayer_data.h"
#include "gameplay/input/input_game_state.h"
#include "toolkit/tempo/scene_service.h"

TicksInputManager* TicksInputManager::Instance() {
    static engine::Ref<engine::Component> cache;
    return KestradToolbox::FindSceneInterface<TicksInputManager>(cache);
}

void TicksInputManager::Awake() {
    if (!InputGameState::MultiplayerActive()) return;
    const MultiplayerData& roster = *InputGameState::Multiplayer();
    // Empty slots keep a nullopt entry, so an index here is also the roster slot.
    players.assign(roster.players.size(), std::nullopt);
    for (size_t slot = 0; slot < roster.players.size(); ++slot)
        if (roster.players[slot]) players[slot].emplace(static_cast<int>(slot));
}
