#pragma once
// What the input layer reads of the run's global state, in one place. Without a global state (tools, tests
// of this layer alone) the run is single-player on a classic machine and nothing vibrates; nothing here
// brings the global state up.

class MultiplayerData;

namespace InputGameState {

// Set by the game's entry in development builds: the debug actions of a level get their keys.
inline bool developmentBuild = false;

// The debug actions of a level get their keys on the festival machine and in development builds.
bool DebugKeysBound();
// The run's local-multiplayer roster; nullptr without a global state.
const MultiplayerData* Multiplayer();
// The roster is switched on.
bool MultiplayerActive();
// One haptic pulse by the player's vibration preference: a selection tick, else an impact.
void HapticFeedback(bool selection);

}  // namespace InputGameState
