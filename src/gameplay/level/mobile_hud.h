#pragma once
// The phone HUD's three gauges, each redrawn every frame: the health bar from the player status, the fury
// gauge with the combo counter, and the song's progress from the song clock. Each takes its parts among
// its children by name when created.

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class RectTransform;
class UiImage;
}  // namespace engine
class HudDigits;
class HudTiledImage;

// Colour of a health share: hue health / 3 at full saturation and value (red empty, yellow half, green
// full).
engine::Color HealthColor(float health);

// Child "Bar": its width follows the health, `fullWidth` canvas units at full health.
class MobileHealthBar : public engine::Component {
public:
    static constexpr float kFullWidth = 65;  // the fill's length in art pixels

    engine::Ref<engine::UiImage> bar;
    float fullWidth = kFullWidth;

protected:
    void Awake() override;
    void Update() override;
};

// Children "ComboCounter" (the combo, "X007"), "CompletionBar" (the gauge's fill, its anchor max x the
// fury) and "Rainbow" (shown instead of the fill at full fury, rolling).
class MobileFuryManager : public engine::Component {
public:
    static constexpr float kRollPixels = 64;  // art pixels the rainbow rolls left every kRollSeconds
    static constexpr float kRollSeconds = 2;

    engine::Ref<HudDigits> comboCounter;
    engine::Ref<HudTiledImage> rainbow;
    engine::Ref<engine::UiImage> completionBar;

    // "X" then the combo with at least three digits, four from 1000 on.
    static std::string ComboText(int combo);
    // The rainbow's offset in art pixels, `seconds` after the scene loaded.
    static float RainbowScroll(double seconds);

protected:
    void Awake() override;
    void Update() override;

private:
    double sceneStart_ = 0;  // the engine's time when created
};

// Child "Bar": its anchor max x is the song's progress.
class MobileSongProgressBar : public engine::Component {
public:
    engine::Ref<engine::RectTransform> bar;

protected:
    void Awake() override;
    void Update() override;
};
