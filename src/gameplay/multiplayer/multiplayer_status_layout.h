#pragma once
// The status faces of local multiplayer as a scene places them: four badges in a row, one per roster slot,
// under a root object carrying the MultiplayerStatusManager.
//
//     Player N          MultiplayerStatus (slot N - 1, the seventeen faces), GameObjectShaker2D
//       Background      the badge, with its animator ("Fury" sets it burning)
//       Face            the character
//       Tag             "PN" in the player's colour
//
// Lengths are world units at the faces' art density (16 pixels a unit); scale the root to fit a view.

#include <string>

namespace engine {
class Object;
}
class MultiplayerStatusManager;

class MultiplayerStatusLayout {
public:
    static constexpr const char* RootName = "MultiplayerStatus";
    static constexpr float Spacing = 2.5f;  // world units between two faces' centres

    // Builds the row under `parent`, drawn on that sorting layer from `order` up.
    static MultiplayerStatusManager& Build(engine::Object& parent,
                                           const std::string& sortingLayer = "Default", int order = 0);
};
