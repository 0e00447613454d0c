#pragma once
// The roster of local multiplayer: up to four players, each with a controller, a face and judgement
// counts of their own. Off unless something switches it on; no screen of the phone flow does.

#include <array>
#include <optional>

#include "data/stats/tick_validation.h"

namespace engine {
class ControllerDevice;
}

// The seventeen faces a player can pick (values 0 to 16).
enum class CharacterStyle {
    Fox = 0,
    Owl,
    Cat,
    Frog,
    Bear,
    Rabbit,
    Penguin,
    Panda,
    Tiger,
    Koala,
    Otter,
    Hedgehog,
    Raccoon,
    Duck,
    Wolf,
    Mouse,
    Lion,
};
inline constexpr int kCharacterStyleCount = 17;

class MultiplayerData {
public:
    static constexpr int kMaxPlayers = 4;

    class PlayerIdentity {
    public:
        // No device: the keyboard player.
        explicit PlayerIdentity(engine::ControllerDevice* controller = nullptr,
                                CharacterStyle character = CharacterStyle::Fox)
            : ControllerAssigned(controller), Character(character) {}

        engine::ControllerDevice* ControllerAssigned;  // owned by the input system, which outlives it
        CharacterStyle Character;
        // Since the identity was made: no level resets them.
        int PerfectCount = 0;
        int CoolCount = 0;
        int BadCount = 0;
        int MissCount = 0;

        void AddValidation(TickValidation validation);
        // The ratio of the level statistics over this player's counts.
        float ScoreRatio() const;
    };

    // By slot; an empty slot has no identity.
    std::array<std::optional<PlayerIdentity>, kMaxPlayers> players;
    bool Activated = false;

    // Occupied slots, wherever they are.
    int PlayersCount() const;
};
