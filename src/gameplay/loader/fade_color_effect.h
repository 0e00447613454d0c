#pragma once
// The colour fade: the screen fades to a colour, stays covered while the next scene loads, then fades back.
//
// StartBefore puts a full-screen image on a canvas "ColorFaderCanvas" (layer and sorting layer
// "Transitions", order 300) that survives the scene loads, facing the loader's effect camera. The fade to
// the colour runs on the departing scene's Tempo, the fade back on the arriving scene's, so both follow
// that Tempo's clock and stand still while it is paused. The flags and the image alpha are written by
// tweens through the named members "FadeOutFinished", "FadeInFinished" and "imageColor" (the image's
// colour).
//
// Timeline (seconds from the call): FadeOut: alpha 0 -> 1 over fadeOutDelay; the cover counts as done at
// fadeOutOffset + fadeOutDelay. FadeIn: full colour for fadeInOffset, then alpha -> 0 over fadeInDelay.

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "gameplay/loader/transition_effect.h"
#include "toolkit/base/members.h"

namespace engine {
class Canvas;
class Object;
class UiImage;
}  // namespace engine

class FadeColorEffect : public TransitionEffect {
public:
    static constexpr const char* CanvasName = "ColorFaderCanvas";
    static constexpr const char* LayerName = "Transitions";  // object layer and sorting layer
    static constexpr int SortingOrder = 300;
    // The object layer of LayerName, made (with its sorting layer, drawn last) on first use.
    static int TransitionsLayer();

    static void DeclareMembers(KestradToolbox::Members<FadeColorEffect>& m);

    FadeColorEffect() = default;
    ~FadeColorEffect() override;

    engine::Ref<engine::UiImage> imageComponent;
    engine::Ref<engine::Object> colorFaderObject;
    engine::Ref<engine::Canvas> canvas;

    engine::Color fadeColor{0, 0, 0, 1};
    float fadeInDelay = 1;    // seconds of the fade back to clear
    float fadeOutDelay = 1;   // seconds of the fade to the colour
    float fadeInOffset = 0;   // seconds covered before the fade back starts
    float fadeOutOffset = 0;  // seconds the full colour holds before the cover counts as done
    bool fadeInFinished = false;
    bool fadeOutFinished = false;

    // The image's colour (the tweens' "imageColor.a"); a failure of its own once the image is gone.
    engine::Color ImageColor() const;
    void SetImageColor(engine::Color color);

    void FadeOut();
    void FadeIn();

    void StartBefore() override;
    void UpdateBefore() override;
    void StartThrough() override;
    void UpdateThrough() override {}
    void StartAfter() override;
    void UpdateAfter() override;
    void Abort() override;

private:
    void FaceEffectCamera();
    void DestroyCanvas();
};
