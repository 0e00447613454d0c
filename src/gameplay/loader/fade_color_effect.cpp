/*
 * Covers a scene change with a full-screen image whose alpha rises to 1 before the change and
 * returns to 0 after it. StartBefore builds the canvas and starts FadeOut; UpdateBefore waits for
 * its flag and then tells the Loader. StartThrough and StartAfter point the canvas at the Loader's
 * current camera, and StartAfter also starts FadeIn, after which UpdateAfter removes the canvas
 * and reports the end. StartBefore has to come first, because the fades throw without an image.
 */
#include "gameplay/loader/fade_color_effect.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "gameplay/loader/loader.h"
#include "toolkit/tempo/tempo.h"

namespace {

// Registration lets the tweens below reach "imageColor.a" and the finished flags by name.
const bool kMembers = KestradToolbox::RegisterMembers<FadeColorEffect>();

// The fade draws over everything: its sorting layer comes last, and its object gets a layer of its own.
int EnsureTransitionsLayer() {
    if (!engine::SortingLayers::Exists(FadeColorEffect::LayerName)) {
        // Define receives the existing names with the new one appended, so the order of the other
        // layers is kept.
        std::vector<std::string> names = engine::SortingLayers::Names();
        names.push_back(FadeColorEffect::LayerName);
        engine::SortingLayers::Define(names);
    }
    int layer = engine::Layers::NameToLayer(FadeColorEffect::LayerName);
    if (layer >= 0) return layer;
    // Takes the highest unnamed slot. If 8 to 31 are all named, the fade falls back to layer 0.
    for (int free = 31; free >= 8; --free) {  // 0..7 are the engine's own
        if (engine::Layers::LayerToName(free).empty()) {
            engine::Layers::Define(free, FadeColorEffect::LayerName);
            return free;
        }
    }
    return 0;
}

}  // namespace

void FadeColorEffect::DeclareMembers(KestradToolbox::Members<FadeColorEffect>& m) {
    m.Field("FadeColor", &FadeColorEffect::fadeColor)
        .Field("FadeInDelay", &FadeColorEffect::fadeInDelay)
        .Field("FadeOutDelay", &FadeColorEffect::fadeOutDelay)
        .Field("FadeInOffset", &FadeColorEffect::fadeInOffset)
        .Field("FadeOutOffset", &FadeColorEffect::fadeOutOffset)
        .Field("FadeInFinished", &FadeColorEffect::fadeInFinished)
        .Field("FadeOutFinished", &FadeColorEffect::fadeOutFinished)
        .Property("imageColor", &FadeColorEffect::ImageColor, &FadeColorEffect::SetImageColor);
}

int FadeColorEffect::TransitionsLayer() {
    return EnsureTransitionsLayer();
}

FadeColorEffect::~FadeColorEffect() = default;

engine::Color FadeColorEffect::ImageColor() const {
    if (!imageComponent) throw std::runtime_error("the fade's image is gone");
    return imageComponent->color;
}

void FadeColorEffect::SetImageColor(engine::Color color) {
    if (!imageComponent) throw std::runtime_error("the fade's image is gone");
    imageComponent->color = color;
}

void FadeColorEffect::StartBefore() {
    engine::Engine& engine = engine::Engine::Current();
    engine::Object& canvasObject = engine.CreateObject(CanvasName);
    canvasObject.layer = EnsureTransitionsLayer();
    canvasObject.AddComponent<engine::RectTransform>();
    engine::Canvas& fadeCanvas = canvasObject.AddComponent<engine::Canvas>();
    fadeCanvas.renderMode = engine::RenderMode::ScreenSpaceCamera;
    fadeCanvas.sortingLayerName = LayerName;
    fadeCanvas.sortingOrder = SortingOrder;
    fadeCanvas.planeDistance = 1;
    canvasObject.AddComponent<engine::CanvasScaler>();

    engine::Object& imageObject = canvasObject.Child("Image");
    auto& rect = imageObject.AddComponent<engine::RectTransform>();
    rect.Stretch();
    rect.anchoredPosition = {0, 0};
    imageObject.GetTransform().SetLocalScale({1, 1, 1});
    engine::UiImage& image = imageObject.AddComponent<engine::UiImage>();
    // Starts fully transparent, so nothing shows before the fade begins.
    image.color = {1, 1, 1, 0};

    // The canvas has to survive the scene load between the two fades; otherwise the cover would
    // vanish and FadeIn would throw.
    engine.DontDestroyOnLoad(canvasObject);
    // These references must be set before FadeOut, which writes the image's colour at once.
    colorFaderObject = canvasObject;
    canvas = fadeCanvas;
    imageComponent = image;
    FaceEffectCamera();
    FadeOut();
}

void FadeColorEffect::FadeOut() {
    // Cleared before the tweens start, or a flag left from an earlier run would end the phase on
    // its first update.
    fadeOutFinished = false;
    SetImageColor({fadeColor.r, fadeColor.g, fadeColor.b, 0});
    auto& tempo = KestradToolbox::Tempo::Instance();
    tempo.Value(*this, "imageColor.a", 1.f, fadeOutDelay);
    // The offset holds the full colour longer; it does not delay the fade itself.
    tempo.Value(*this, "FadeOutFinished", true, fadeOutDelay, {}, fadeOutOffset);
}

// Both tweens wait for the offset here, so with a delay of 0.5 and an offset of 0.2 the image
// stays covered for 0.2, then clears and sets the flag at 0.7. The start uses fadeColor's own
// alpha, which must be 1 to follow FadeOut without a jump.
void FadeColorEffect::FadeIn() {
    fadeInFinished = false;
    SetImageColor(fadeColor);
    auto& tempo = KestradToolbox::Tempo::Instance();
    tempo.Value(*this, "imageColor.a", 0.f, fadeInDelay, {}, fadeInOffset);
    tempo.Value(*this, "FadeInFinished", true, fadeInDelay, {}, fadeInOffset);
}

// EndOfBefore is called on each update for as long as the flag stays set.
void FadeColorEffect::UpdateBefore() {
    if (fadeOutFinished) Loader::Instance().EndOfBefore();
}

void FadeColorEffect::StartThrough() {
    FaceEffectCamera();
}

void FadeColorEffect::StartAfter() {
    FaceEffectCamera();
    FadeIn();
}

void FadeColorEffect::UpdateAfter() {
    if (!fadeInFinished) return;
    DestroyCanvas();
    Loader::Instance().EndOfAfter();
}

// Removes the cover without reporting an end to the Loader, unlike UpdateAfter.
void FadeColorEffect::Abort() {
    DestroyCanvas();
}

void FadeColorEffect::FaceEffectCamera() {
    // Without a camera the canvas draws as an overlay, which covers the screen just the same.
    if (canvas) canvas->worldCamera = Loader::Instance().effectCamera;
}

void FadeColorEffect::DestroyCanvas() {
    // The reference is cleared afterwards, so a repeated call does nothing.
    if (engine::Object* object = colorFaderObject.Get()) engine::Engine::Current().Destroy(*object);
    colorFaderObject = nullptr;
}
