/*
 * Turns each judgement raised by the sheet manager into changes of combo, fury and health. Start
 * subscribes OnTickValidated, which works through combo, then fury, then healing, so the healing
 * test sees the gauge as this very judgement left it. The setters store the clamped value at once
 * and only then start the HUD tween, so game logic reads the final number while the bars are still
 * moving.
 */
#include "gameplay/sheet/player_status_manager.h"

#include <algorithm>

#include "data/saves/quor_game_save.h"
#include "data/state/data_manager.h"
#include "engine/core/engine.h"
#include "gameplay/sheet/status.h"
#include "toolkit/tempo/tempo.h"

namespace {

const bool kMembers = KestradToolbox::RegisterMembers<PlayerStatusManager>();

constexpr float kHudTweenTime = 0.2f;  // seconds

// Fury gained or lost by one judgement, before the difficulty's multiplier.
float FuryChange(TickValidation judgement) {
    // The multiplier is never below 1, so a loss of 1 empties even a full gauge. On Easy a Perfect
    // gives 0.1 * 2.5 = 0.25, about four hits from empty to full.
    switch (judgement) {
        case TickValidation::Miss:
        case TickValidation::Bad:
            return -1;
        case TickValidation::Cool:
            return 0.05f;
        case TickValidation::Perfect:
            return 0.1f;
    }
    return 0;
}

float FuryMultiplier() {
    // With no save loaded, the gauge moves at the unscaled rate, as it does for the difficulties
    // not listed.
    const auto& save = DataManager::Instance().Save().Current;
    if (!save) return 1;
    switch (save->Preferences.Difficulty) {
        case Difficulty::Easy:
            return 2.5f;
        case Difficulty::Normal:
            return 2;
        default:
            return 1;
    }
}

// The desktop HUD follows each write, replacing the tween still running.
void TweenHud(const char* member, float to) {
    Status* status = Status::Instance();
    // Without a HUD the caller has already stored the value; only the animation is skipped.
    if (!status) return;
    KestradToolbox::Tempo::Instance().Value(status, member, to, kHudTweenTime,
                                            KestradToolbox::PowerInvert(2).floatEasing, 0.f, true);
}

}  // namespace

void PlayerStatusManager::DeclareMembers(KestradToolbox::Members<PlayerStatusManager>& m) {
    m.Property("Health", &PlayerStatusManager::Health, &PlayerStatusManager::SetHealth)
        .Property("Fury", &PlayerStatusManager::Fury, &PlayerStatusManager::SetFury)
        .Property("ActualCombo", &PlayerStatusManager::ActualCombo, &PlayerStatusManager::SetActualCombo)
        .Field("MaxCombo", &PlayerStatusManager::MaxCombo)
        .Method("Damage", &PlayerStatusManager::Damage)
        .Method("Scratch", &PlayerStatusManager::Scratch);
}

PlayerStatusManager* PlayerStatusManager::Instance() {
    static engine::Ref<PlayerStatusManager> instance;
    // An object already being destroyed counts as gone, so a new search is made instead of handing
    // out a dying status.
    if (PlayerStatusManager* cached = instance.Get(); cached && !cached->GetObject().IsDestroying())
        return cached;
    if (!engine::Engine::Exists()) return nullptr;
    instance = engine::Engine::Current().FindObjectOfType<PlayerStatusManager>();
    return instance.Get();
}

void PlayerStatusManager::Start() {
    if (MusicsheetManager* sheet = MusicsheetManager::Instance())
        validated_ =
            sheet->TickValidated.Subscribe([this](const QUORLibrary::Tick& tick, TickValidation judgement) {
                OnTickValidated(tick, judgement);
            });
}

void PlayerStatusManager::SetHealth(float health) {
    health_ = Invicible ? 1.f : std::clamp(health, 0.f, 1.f);
    TweenHud("HealthPercentage", health_);
}

void PlayerStatusManager::SetFury(float fury) {
    fury_ = std::clamp(fury, 0.f, 1.f);
    TweenHud("FuryPercentage", fury_);
}

void PlayerStatusManager::SetActualCombo(int combo) {
    actualCombo_ = combo;
    // Resetting the combo to 0 leaves the best one untouched.
    MaxCombo = std::max(MaxCombo, combo);
}

void PlayerStatusManager::Damage(float amount, bool canKill) {
    const DataManager& data = DataManager::Instance();
    float a = amount;
    if (data.MachineType == DataManager::Machine::Festival) a /= 2;
    // The count is tested as well, which keeps the division away from zero. On the festival
    // machine with two players, 0.2 becomes 0.1, then 0.05.
    if (data.Multiplayer.Activated && data.Multiplayer.PlayersCount() > 0)
        a /= static_cast<float>(data.Multiplayer.PlayersCount());
    const float left = health_ - a;
    // From health 0.1, a non-lethal 0.08 would leave 0.02, so health is set to 0.05. From 0.03 the
    // same hit writes nothing, since moving to the floor would heal.
    if (left >= kDamageFloor || canKill)
        SetHealth(left);
    else if (health_ > kDamageFloor)
        SetHealth(kDamageFloor);
}

void PlayerStatusManager::OnTickValidated(const QUORLibrary::Tick&, TickValidation judgement) {
    if (judgement == TickValidation::Cool || judgement == TickValidation::Perfect) {
        SetActualCombo(actualCombo_ + 1);
        Stats& stats = DataManager::Instance().CurrentStats;
        // This stat receives the combo count, not the gauge level.
        stats.MaxFury = std::max(stats.MaxFury, actualCombo_);
    } else {
        SetActualCombo(0);
    }
    SetFury(fury_ + FuryChange(judgement) * FuryMultiplier());
    // The exact comparison works because the clamp returns exactly 1 once the sum reaches or
    // passes it. At fury 0.95 on Normal, a Perfect adds 0.2, fills the gauge and heals 0.03 on the
    // same hit.
    if (fury_ == 1 && judgement == TickValidation::Cool) SetHealth(health_ + 0.02f);
    if (fury_ == 1 && judgement == TickValidation::Perfect) SetHealth(health_ + 0.03f);
}
