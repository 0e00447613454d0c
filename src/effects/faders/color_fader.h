#pragma once
// An older full-screen fade that outlives scene loads and reports the end of each fade through a flag.
//
// FadeIn clears the screen from fadeInColor: the colour holds for fadeInOffset seconds, then its alpha
// falls to 0 over fadeInDelay seconds, and FadeInFinished turns true as it ends. FadeOut darkens it to
// fadeOutColor over fadeOutDelay seconds at once, and FadeOutFinished turns true fadeOutOffset seconds
// after that. The fades run on the Tempo of the scene current when they are asked for: leaving that scene
// drops them, and a dropped fade's flag stays false.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace engine {
class OverlayTexture;
class Texture;
}  // namespace engine

class ColorFader : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<ColorFader>& m);

    ColorFader();
    ColorFader(const ColorFader& other);
    ~ColorFader() override;

    engine::Color fadeInColor = engine::Color::Black();
    float fadeInOffset = 0;  // seconds
    float fadeInDelay = 1;   // seconds
    engine::Color fadeOutColor = engine::Color::Black();
    float fadeOutOffset = 0;  // seconds
    float fadeOutDelay = 1;   // seconds

    engine::Ref<engine::OverlayTexture> guiTexture;

    bool FadeInFinished() const { return fadeInFinished; }
    bool FadeOutFinished() const { return fadeOutFinished; }

    void FadeIn();
    void FadeOut();

protected:
    void Awake() override;

private:
    std::unique_ptr<engine::Texture> texture;  // one pixel, made with the component
    bool fadeInFinished = false;               // written by the fades' tweens only
    bool fadeOutFinished = false;
};
