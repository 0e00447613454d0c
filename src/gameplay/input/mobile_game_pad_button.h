#pragma once
// One pad of the touch pad: a face (pushed, normal, or the game-over retry and quit icons) on the child
// "ButtonImage", and a glow, the image on the pad's own object, that brightens as the pad's next tick comes.
//
// The glow keeps the hue and saturation of the colour it had when the pad was made (maxLightColor) and takes
// its value V - 0.6 + 0.6 x LightIntensity: dark at 0, maxLightColor at 1.

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "toolkit/base/members.h"

namespace engine {
class UiImage;
}

class MobileGamePadButton : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<MobileGamePadButton>& m);

    engine::Ref<engine::UiImage> buttonImage;  // the child "ButtonImage"
    engine::Ref<engine::UiImage> lightCircle;  // on the pad's own object
    std::optional<engine::Sprite> buttonPushedSprite;
    std::optional<engine::Sprite> buttonNormalSprite;
    std::optional<engine::Sprite> buttonQuitSprite;
    std::optional<engine::Sprite> buttonRetrySprite;
    engine::Color maxLightColor = engine::Color::White();
    float LightIntensity = 0;  // 0..1, written by the pad area every frame

    void ClickAnimation() { Show(buttonPushedSprite); }
    void ClickAnimationEnd() { Show(buttonNormalSprite); }
    void ShowRetryIcon() { Show(buttonRetrySprite); }
    void ShowQuitIcon() { Show(buttonQuitSprite); }
    // Recolours the glow from LightIntensity.
    void CalculateLightColor();

    // The glow colour for an intensity, fully opaque.
    static engine::Color LightColor(engine::Color maxColor, float intensity);

protected:
    void Awake() override;
    void Update() override { CalculateLightColor(); }

private:
    void Show(const std::optional<engine::Sprite>& face);
};
