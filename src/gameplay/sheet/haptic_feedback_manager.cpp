/*
 * Turns judgements into two motor strengths that fade out, and writes them to a controller each
 * frame. A judgement starts a Tempo fade on one of the two rumble fields, and Update passes on
 * whatever the fields hold, so fades and output meet only there. Pausing, dying, disabling and
 * destroying all end in CancelRumble.
 */
#include "gameplay/sheet/haptic_feedback_manager.h"

#include "data/saves/quor_game_save.h"
#include "data/state/data_manager.h"
#include "engine/input/input.h"
#include "engine/input/input_action_set.h"
#include "gameplay/input/actions.h"
#include "gameplay/input/game_scene_actions.h"
#include "toolkit/tempo/tempo.h"

namespace {
// Tempo is given the rumble fields as strings, so DeclareMembers has to list them under exactly
// those names.
const bool kMembers = KestradToolbox::RegisterMembers<HapticFeedbackManager>();
}  // namespace

void HapticFeedbackManager::Start() {
    if (MusicsheetManager* sheet = MusicsheetManager::Instance())
        validated_ = sheet->TickValidated.Subscribe(
            [this](const QUORLibrary::Tick&, TickValidation judgement) { OnTickValidated(judgement); });
    if (LevelState* level = LevelState::Current()) {
        paused_ = level->PauseChanged().Subscribe([this](bool isPaused) {
            if (isPaused) CancelRumble();
        });
        died_ = level->JustDied().Subscribe([this] { CancelRumble(); });
    }
}

void HapticFeedbackManager::OnTickValidated(TickValidation judgement) {
    const auto& save = DataManager::Instance().Save().Current;
    // Without a current save, vibrations count as disabled.
    const VibrationType vibrations = save ? save->Preferences.Vibrations : VibrationType::Disabled;
    if (vibrations == VibrationType::Disabled) return;
    const float intensity = vibrations == VibrationType::Force2 ? 0.6f : 0.3f;
    KestradToolbox::Tempo& tempo = KestradToolbox::Tempo::Instance();
    tempo_ = &tempo;
    if (judgement == TickValidation::Miss)
        tempo.Value(this, "rightRumble", intensity, 0.f, 0.5f, {}, 0.f, true);
    else
        tempo.Value(this, "leftRumble", intensity, 0.f, 0.2f, {}, 0.f, true);
}

void HapticFeedbackManager::Update() {
    if (!engine::Input::Exists()) return;
    const engine::ControllerDevice* last = Actions::GameScene().LastController();
    if (!last) return;
    // The input keeps its devices for as long as it lives: the last controller can be written to.
    if (engine::ControllerDevice* device = engine::Input::Current().FindController(last->Id()))
        device->SetMotorSpeeds(leftRumble, rightRumble);
}

void HapticFeedbackManager::CancelRumble() {
    // Zeroing the fields is not enough: a fade left running would write to them again, and the
    // next Update would send that to the motors.
    leftRumble = rightRumble = 0;
    if (KestradToolbox::Tempo* tempo = tempo_.Get()) tempo->CancelAllFor(this);
    if (!engine::Input::Exists()) return;
    for (engine::ControllerDevice* device : engine::Input::Current().Controllers())
        device->SetMotorSpeeds(0, 0);
}
