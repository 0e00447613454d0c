#pragma once
// An older full-screen fade of one scene that can load the next scene once it has darkened the screen.
//
// FadeOut darkens the screen to fadeOutColor over fadeOutDelay seconds (or the forced delay) and, given a
// scene name, loads that scene fadeOutOffset seconds after the fade has ended. FadeIn clears the screen
// from fadeInColor over fadeInDelay seconds after fadeInOffset, or over the forced delay at once. The fades
// run on the scene's Tempo and go with the scene.

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace engine {
class OverlayTexture;
class Texture;
}  // namespace engine

class ScreenFader : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<ScreenFader>& m);

    // The fader of the loaded scenes; nullptr when there is none (none is made).
    static ScreenFader* Instance();

    engine::Ref<engine::Texture> texture;  // scene setting; none draws white
    engine::Color fadeInColor = engine::Color::Black();
    float fadeInOffset = 0;  // seconds
    float fadeInDelay = 1;   // seconds
    engine::Color fadeOutColor = engine::Color::Black();
    float fadeOutOffset = 0;  // seconds
    float fadeOutDelay = 1;   // seconds

    engine::Ref<engine::OverlayTexture> guiTexture;

    // The overlay shows anything at all.
    bool IsFading() const;

    void FadeIn(std::optional<float> forceDelay = std::nullopt);
    void FadeOut(const std::optional<std::string>& nextScene = std::nullopt,
                 std::optional<float> forceDelay = std::nullopt);

protected:
    void Start() override;

private:
    // Called by name once the fade-out has ended.
    void LoadNextLevel(const std::string& nextScene);
};
