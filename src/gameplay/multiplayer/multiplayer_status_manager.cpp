/*
 * Collects the faces below its object in Awake, then passes each judgement on to the face of the
 * player it concerns.
 */
#include "gameplay/multiplayer/multiplayer_status_manager.h"

#include <algorithm>

#include "data/state/data_manager.h"
#include "gameplay/multiplayer/multiplayer_status.h"
#include "toolkit/base/scene_singleton.h"

MultiplayerStatusManager* MultiplayerStatusManager::Instance() {
    return KestradToolbox::SceneSingleton<MultiplayerStatusManager>::Find();
}

void MultiplayerStatusManager::Awake() {
    std::vector<MultiplayerStatus*> found = GetObject().GetComponentsInChildren<MultiplayerStatus>(true);
    // Faces sharing a slot number keep the order in which they were found.
    std::stable_sort(found.begin(), found.end(), [](const MultiplayerStatus* a, const MultiplayerStatus* b) {
        return a->playerIndex < b->playerIndex;
    });
    players.assign(found.begin(), found.end());
}

void MultiplayerStatusManager::Start() {
    // Switched off only after Awake has filled the list.
    GetObject().SetActive(DataManager::Instance().Multiplayer.Activated);
}

void MultiplayerStatusManager::ValidationEffect(int playerIndex, TickValidation validation) {
    // References whose face is gone are skipped, and an index without a face does nothing.
    for (const auto& player : players)
        if (player && player->PlayerIndex() == playerIndex) player->ValidationEffect(validation);
}
