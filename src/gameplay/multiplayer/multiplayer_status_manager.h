#pragma once
// The status faces of local multiplayer, one per roster slot, as the scene places them. Its object is
// active only while local multiplayer is on; the tick views reach the faces through MultiplayerFaces.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "gameplay/sheet/multiplayer_faces.h"

class MultiplayerStatus;

class MultiplayerStatusManager : public engine::Component, public MultiplayerFaces {
public:
    // The scene's faces (cached while they live); nullptr when the scene has none.
    static MultiplayerStatusManager* Instance();

    // Its faces below it, ordered by slot.
    const std::vector<engine::Ref<MultiplayerStatus>>& Players() const { return players; }

    void ValidationEffect(int playerIndex, TickValidation validation) override;

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<engine::Ref<MultiplayerStatus>> players;
};
