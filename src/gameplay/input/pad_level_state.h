#pragma once
// The level around the touch pad, as the pad and the pad sprites see it. The input layer sits below the
// player status, the level controller, the sheet runtime and the level routing, so it owns this interface
// and the level layer implements it: a scene component deriving from both engine::Component and
// PadLevelState is found by Current(). Without one the pad plays as in a level that never pauses or ends.

#include <functional>

namespace QUORLibrary {
class Tick;
}

class PadLevelState {
public:
    virtual ~PadLevelState() = default;

    // The player's health, 0..1; the level is over at 0.
    virtual float PlayerHealth() const = 0;
    virtual bool LevelPaused() const = 0;
    // The game-over screen takes the retry and quit choices.
    virtual bool GameOverAcceptsChoices() const = 0;
    // Calls `visit` for the tick of each tick view the sheet runtime has on screen.
    virtual void ForEachTickOnScreen(const std::function<void(const QUORLibrary::Tick&)>& visit) const = 0;
    // The game-over choices: play the level again, or go back to the menu it came from.
    virtual void RestartLevel() = 0;
    virtual void QuitToMenu() = 0;

    // The loaded scenes' level; nullptr when they have none.
    static PadLevelState* Current();
};
