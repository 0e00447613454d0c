#pragma once
// The players' status faces of local multiplayer, as the tick views see them: each judgement of a player,
// and a Miss for every player who had not judged a tick when it was judged, is shown on that player's face.
// The faces belong to a layer above; a scene component deriving from both engine::Component and
// MultiplayerFaces is found by Current().

#include "data/stats/tick_validation.h"

class MultiplayerFaces {
public:
    virtual ~MultiplayerFaces() = default;

    virtual void ValidationEffect(int playerIndex, TickValidation validation) = 0;

    // The loaded scenes' faces; nullptr when they have none.
    static MultiplayerFaces* Current();
};
