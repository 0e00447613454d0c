#pragma once
// The badge under a map point that shows what the player has done there: in Challenge mode one to three
// stars for the difficulties cleared (Easy, Normal, Hard), in the other modes the medal of the best grade
// recorded for the point's song on any difficulty. Nothing before the first result.

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "toolkit/base/members.h"

namespace QUOR::Menus::ChallengeMode {

class MapPoint;

class MapPointResult : public engine::Component {
public:
    // The sprite of the badge for the current game mode and save; empty when there is nothing to show.
    static std::string BadgeFor(const MapPoint& point);

    // Shows the badge for the current game mode and save.
    void Refresh();

protected:
    void Start() override { Refresh(); }
    // Again when the game mode or the path changes, or once the week's songs become known.
    void Update() override;

private:
    int shownFor_ = -1;  // the game mode, path and weekly readiness it was refreshed for
};

}  // namespace QUOR::Menus::ChallengeMode
