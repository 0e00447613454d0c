/*
 * Redraws the phone HUD by polling: each Awake looks up its parts once, and each Update copies the
 * current player status or song clock into them. When the status, the clock or a part is missing,
 * the gauge concerned keeps its last look.
 */
#include "gameplay/level/mobile_hud.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "gameplay/clock/rhythm_manager.h"
#include "gameplay/level/hud_graphics.h"
#include "gameplay/sheet/player_status_manager.h"

namespace {

// Searches the whole subtree, not just direct children, so part names should be unique below the
// gauge.
template <typename T>
engine::Ref<T> ChildPart(const engine::Object& parent, const char* name) {
    const engine::Object* object = parent.FindDescendant(name);
    T* component = object ? object->GetComponent<T>() : nullptr;
    return component ? engine::Ref<T>(*component) : engine::Ref<T>();
}

}  // namespace

// Without the clamp the hue would run past green: a health of 1.5 would give hue 0.5, which is
// cyan.
engine::Color HealthColor(float health) {
    return engine::FromHsv({std::clamp(health, 0.f, 1.f) / 3.f, 1, 1});
}

void MobileHealthBar::Awake() {
    bar = ChildPart<engine::UiImage>(GetObject(), "Bar");
}

void MobileHealthBar::Update() {
    engine::UiImage* image = bar.Get();
    const PlayerStatusManager* status = PlayerStatusManager::Instance();
    if (!image || !status) return;
    const float health = status->Health();
    // The width takes the health unclamped, unlike the colour. Half health gives 0.5 * 65 = 32.5
    // units by default.
    image->GetRectTransform().SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, health * fullWidth);
    image->color = HealthColor(health);
}

std::string MobileFuryManager::ComboText(int combo) {
    return combo >= 1000 ? fmt::format("X{:04d}", combo) : fmt::format("X{:03d}", combo);
}

// The remainder is taken in double before narrowing to float, so the roll stays smooth after a
// long run. At 5 seconds the remainder is 1, half a roll, giving 32 pixels.
float MobileFuryManager::RainbowScroll(double seconds) {
    return kRollPixels * static_cast<float>(std::fmod(seconds, kRollSeconds) / kRollSeconds);
}

void MobileFuryManager::Awake() {
    comboCounter = ChildPart<HudDigits>(GetObject(), "ComboCounter");
    rainbow = ChildPart<HudTiledImage>(GetObject(), "Rainbow");
    completionBar = ChildPart<engine::UiImage>(GetObject(), "CompletionBar");
    sceneStart_ = engine::Engine::Current().time.time;
}

void MobileFuryManager::Update() {
    const PlayerStatusManager* status = PlayerStatusManager::Instance();
    if (!status) return;
    if (HudDigits* combo = comboCounter.Get()) combo->text = ComboText(status->ActualCombo());
    const float fury = status->Fury();
    // A tolerance, as a float sum may stop just short of 1: 0.999995 counts as full, 0.999 does
    // not.
    const bool full = std::abs(fury - 1.f) < 1e-5f;
    if (engine::UiImage* fill = completionBar.Get()) {
        // Fill and rainbow are switched on their own objects, so this component keeps updating and
        // can swap them back.
        fill->GetObject().SetActive(!full);
        if (!full) fill->GetRectTransform().anchorMax.x = fury;
    }
    if (HudTiledImage* roll = rainbow.Get()) {
        roll->GetObject().SetActive(full);
        if (full) roll->scroll = RainbowScroll(engine::Engine::Current().time.time - sceneStart_);
    }
}

void MobileSongProgressBar::Awake() {
    bar = ChildPart<engine::RectTransform>(GetObject(), "Bar");
}

void MobileSongProgressBar::Update() {
    const RhythmManager* clock = RhythmManager::Instance();
    if (engine::RectTransform* fill = bar.Get(); fill && clock) fill->anchorMax.x = clock->TotalProgress();
}
