#pragma once
// The development test scene's step: one second after it starts, the song to play is renamed (on a copy)
// "We Are In Space", a song no challenge plays, and its level loads behind the triangle transition of a
// challenge variation drawn at random.
//
// Without a song to play when it starts, it takes the first song shipped with the game.

#include "engine/core/component.h"
#include "toolkit/base/members.h"

class DeleteMePlease : public engine::Component {
public:
    static constexpr const char* SongIdToPlay = "We Are In Space";
    static constexpr float Delay = 1;  // seconds

    static void DeclareMembers(KestradToolbox::Members<DeleteMePlease>& m);

    // Called by name through Tempo.
    void CallNextScene();

protected:
    void Start() override;
};
