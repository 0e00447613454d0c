/*
 * Ties one roster slot to its face on screen. Start finds the parts below the object and picks the
 * character, Update polls the player's input and the fury gauge, and ValidationEffect starts
 * tweens that write the face's colour through the registered "FaceColor" property. The roster, the
 * inputs and the fury gauge belong to other objects and are looked up again on use, so any of them
 * may be absent.
 */
#include "gameplay/multiplayer/multiplayer_status.h"

#include <algorithm>
#include <cmath>

#include "data/state/data_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/input/ticks_input_manager.h"
#include "gameplay/sheet/player_status_manager.h"
#include "toolkit/base/motion_components.h"
#include "toolkit/tempo/tempo.h"

namespace {

const bool kMembers = KestradToolbox::RegisterMembers<MultiplayerStatus>();

// Equal but for the rounding of single precision.
bool Approximately(float a, float b) {
    // The tolerance is relative with a floor of about 9.5e-7 for values near zero. Against a full
    // gauge of 1 it is 1e-6, so 0.9999995 counts as full and 0.9999 does not.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1.1920929e-7f * 8);
}

// A missing manager, an index out of range and an empty entry all come back as nullptr, so Update
// has a single case to test.
const TicksInput* PlayerInput(int playerIndex) {
    TicksInputManager* inputs = TicksInputManager::Instance();
    if (!inputs || playerIndex < 0 || playerIndex >= static_cast<int>(inputs->Players().size()))
        return nullptr;
    const auto& input = inputs->Players()[static_cast<size_t>(playerIndex)];
    return input ? &*input : nullptr;
}

}  // namespace

void MultiplayerStatus::DeclareMembers(KestradToolbox::Members<MultiplayerStatus>& m) {
    m.Field("playerIndex", &MultiplayerStatus::playerIndex)
        .Field("alphaValue", &MultiplayerStatus::alphaValue)
        .Property("FaceColor", &MultiplayerStatus::FaceColor, &MultiplayerStatus::SetFaceColor);
}

engine::Color MultiplayerStatus::FaceColor() const {
    const engine::SpriteRenderer* face = spriteRenderer.Get();
    return face ? face->color : engine::Color::White();
}

void MultiplayerStatus::SetFaceColor(engine::Color color) {
    if (engine::SpriteRenderer* face = spriteRenderer.Get()) face->color = color;
}

const MultiplayerData::PlayerIdentity* MultiplayerStatus::Identity() const {
    const auto& players = DataManager::Instance().Multiplayer.players;
    if (playerIndex < 0 || playerIndex >= static_cast<int>(players.size())) return nullptr;
    const auto& identity = players[static_cast<size_t>(playerIndex)];
    return identity ? &*identity : nullptr;
}

// The renderer is chosen by object name because the badge and the tag have sprite renderers below
// the same object. SetStyle reads the sprites array, so whoever creates the component must fill it
// before Start runs.
void MultiplayerStatus::Start() {
    shaker = GetComponent<KestradToolbox::GameObjectShaker2D>();
    backgroundAnimator = GetObject().GetComponentInChildren<engine::Animator>(true);
    for (engine::SpriteRenderer* renderer : GetObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
        if (renderer->GetObject().name == FaceObjectName) {
            spriteRenderer = renderer;
            break;
        }
    engine::SpriteRenderer* face = spriteRenderer.Get();
    if (!face) return;
    // Kept because each flash rebuilds the whole colour, and the alpha the scene chose would
    // otherwise be lost.
    alphaValue = face->color.a;
    const MultiplayerData::PlayerIdentity* identity = Identity();
    face->SetEnabled(identity != nullptr);
    if (identity) SetStyle(identity->Character);
}

void MultiplayerStatus::Update() {
    const TicksInput* input = PlayerInput(playerIndex);
    if (engine::Animator* background = backgroundAnimator.Get()) {
        const PlayerStatusManager* status = PlayerStatusManager::Instance();
        // Without an input or a status manager the flag is set to false, so the background does
        // not stay burning; the scale below keeps its last value instead.
        background->SetBool("Fury", input && status && Approximately(status->Fury(), 1));
    }
    if (input) GetTransform().SetLocalScale(engine::Vec3(input->AnyPressed() ? PressedScale : 1.f));
}

void MultiplayerStatus::ValidationEffect(TickValidation validation) {
    if (!Identity() || !spriteRenderer) return;  // an empty slot's face is hidden and stays still
    // White is also the colour the tween ends on, so a judgement without a case below produces no
    // visible flash.
    engine::Color flash{1, 1, 1, alphaValue};
    switch (validation) {
        case TickValidation::Miss:
            flash = {0, 0, 0, alphaValue};
            break;
        case TickValidation::Bad:
            flash = {1, 0, 0, alphaValue};
            break;
        case TickValidation::Cool:
            flash = {0, 0, 1, alphaValue};
            break;
        case TickValidation::Perfect:
            flash = {0, 1, 0, alphaValue};
            break;
    }
    auto& tempo = KestradToolbox::Tempo::Instance();
    // The tween finds its target by name, so this string must match the one in DeclareMembers. It
    // starts at the flash colour and fades to white, which shows the sprite untinted.
    tempo.Value(*this, "FaceColor", flash, engine::Color(1, 1, 1, alphaValue), FlashSeconds);
    if (validation == TickValidation::Miss && shaker)
        tempo.Value(shaker, "strength", MissShake, 0.f, FlashSeconds);
}
