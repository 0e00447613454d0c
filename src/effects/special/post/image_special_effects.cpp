// The effects over the game's own image-effect components.

#include <cmath>

#include "effects/special/post/post_process_special_effects.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"

namespace {
// Splits a 0xRRGGBB number into its bytes: 0x204631 gives red 32, green 70 and blue 49.
engine::Color Rgb(unsigned hex) {
    return engine::Color::Rgba8(static_cast<int>((hex >> 16) & 0xff), static_cast<int>((hex >> 8) & 0xff),
                                static_cast<int>(hex & 0xff));
}

// Gives a at t = 0 and b at t = 1, and does not clamp t itself.
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
}  // namespace

// ---------------------------------------------------------------------------------------------- chromatic

void ChromaticAberrationSpecialEffect::StartEffect() {
    PostProcessSpecialEffectBase::StartEffect();
    // Sets the opening intensity at once, so the component's own default isn't what shows before
    // the first update.
    imageEffect->intensity = StartIntensity;
}

void ChromaticAberrationSpecialEffect::UpdateEffect() {
    PostProcessSpecialEffectBase::UpdateEffect();
    if (auto* component = imageEffect.Get()) component->intensity = Blend(StartIntensity, EndIntensity);
}

// ---------------------------------------------------------------------------------------------- demake

std::vector<engine::Color> DemakeSpecialEffect::Palette(DemakeEffect effectType) {
    std::vector<unsigned> hex;
    // There is no default case, so a value outside the enum leaves the list empty, which
    // StartEffect relies on. The palettes differ in length, from five colours to nine, and the
    // component receives them in the order written here.
    switch (effectType) {
        case DemakeEffect::GameBoy:
            hex = {0x0A1508, 0x204631, 0x527F39, 0xAEC440, 0xD7E894};
            break;
        case DemakeEffect::VirtualBoy:
            hex = {0x000000, 0x270000, 0x670000, 0xC50000, 0xFF2F2F, 0xFF0000};
            break;
        case DemakeEffect::GameBoyColor:
            hex = {0x82CF53, 0xF84D4C, 0x0096B6, 0xBF68BE, 0x000000, 0xFFFFFF};
            break;
        case DemakeEffect::QUOR:
            hex = {0x000000, 0x00FF00, 0x87FF70, 0xFFFF00, 0xFFFF8E, 0xC7C700, 0x002B00, 0xFF0000, 0x0000FF};
            break;
        case DemakeEffect::RGB:
            hex = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
            break;
        case DemakeEffect::Eighties:
            hex = {0xFD903B, 0x461B5C, 0xA327B5, 0x0073B8, 0x1884C4, 0xD0BBFE, 0x363485};
            break;
    }
    std::vector<engine::Color> colors;
    colors.reserve(hex.size());
    for (const unsigned value : hex) colors.push_back(Rgb(value));
    return colors;
}

void DemakeSpecialEffect::StartEffect() {
    PostProcessSpecialEffectBase::StartEffect();
    // Palette builds a new list on each call, so the component can take it over by move without
    // changing any shared data.
    std::vector<engine::Color> colors = Palette(effectType_);
    // An unknown kind sets nothing: the component then passes the image unchanged.
    if (!colors.empty()) imageEffect->colors = std::move(colors);
}

// ---------------------------------------------------------------------------------------------- flip

void FlipSpecialEffect::UpdateEffect() {
    PostProcessSpecialEffectBase::UpdateEffect();
    FlipImageEffect* component = imageEffect.Get();
    if (!component) return;
    // Counted from the start beat, or from beat 0 of the song when the effect has none.
    const float beats = CurrentBeat() - StartBeat.value_or(0.f);
    if (beats <= 0) return;  // the flags keep their values until the cycle begins
    // Each whole unit of phase is one state. With FlipEveryXBeats 2, five beats in gives 2.5,
    // which is state 2, mirrored both ways; StartFlipped makes it 3.5, which is state 3, upside
    // down.
    const float phase = beats / static_cast<float>(FlipEveryXBeats) + (StartFlipped ? 1.f : 0.f);
    // The beats are above 0 here, so the remainder lies from 0 to just under 4 and the cast cuts
    // it down to 0, 1, 2 or 3.
    const int state = static_cast<int>(std::fmod(phase, 4.f));
    // The two ranges overlap by one state, so one flag changes at each step: none, X, X and Y, Y,
    // then none again.
    component->invertX = state == 1 || state == 2;
    component->invertY = state == 2 || state == 3;
}

// ---------------------------------------------------------------------------------------------- glitch

void GlitchSpecialEffect::Apply(const GlitchParameters& values) {
    // Shared by the start and the updates, so all four values change together; without a component
    // it does nothing.
    GlitchImageEffect* component = imageEffect.Get();
    if (!component) return;
    component->displacementIntensity = values.DisplacementIntensity;
    component->displacementProbability = values.DisplacementProbability;
    component->colorIntensity = values.ColorIntensity;
    component->colorProbability = values.ColorProbability;
}

void GlitchSpecialEffect::StartEffect() {
    PostProcessSpecialEffectBase::StartEffect();
    // The interval is written here alone, as Apply leaves it out and it doesn't blend.
    imageEffect->glitchInterval = kGlitchInterval;
    Apply(Start);
}

void GlitchSpecialEffect::UpdateEffect() {
    PostProcessSpecialEffectBase::UpdateEffect();
    if (!End) {
        Apply(Start);
        return;
    }
    const float t = Progress();
    // The values must follow the constructor's order, intensity before probability and
    // displacement before colour. All four are floats, so a swapped pair would still compile.
    Apply({Lerp(Start.DisplacementIntensity, End->DisplacementIntensity, t),
           Lerp(Start.DisplacementProbability, End->DisplacementProbability, t),
           Lerp(Start.ColorIntensity, End->ColorIntensity, t),
           Lerp(Start.ColorProbability, End->ColorProbability, t)});
}

// ---------------------------------------------------------------------------------------------- pixelate

void PixelateSpecialEffect::StartEffect() {
    PostProcessSpecialEffectBase::StartEffect();
    imageEffect->divideBy = StartDivide;
}

void PixelateSpecialEffect::UpdateEffect() {
    PostProcessSpecialEffectBase::UpdateEffect();
    // The factor blends as a float and passes through fractions: from 1 to 4, halfway gives 2.5.
    if (auto* component = imageEffect.Get()) component->divideBy = Blend(StartDivide, EndDivide);
}

// ---------------------------------------------------------------------------------------------- split

void SplitSpecialEffect::StartEffect() {
    // Adds the component to the level camera's object itself, the work that
    // PostProcessSpecialEffectBase does for the other effects here. The ref set next is what stop,
    // pause and unpause use to reach it.
    SplitImageEffect& component = EffectCamera().GetObject().AddComponent<SplitImageEffect>();
    imageEffect = &component;
    component.splitFactorX = SplitFactorX;
    component.splitFactorY = SplitFactorY;
}

// The tile counts are written once at the start, so changing SplitFactorX or SplitFactorY during a
// run has no effect until the next start.
void SplitSpecialEffect::UpdateEffect() {}

void SplitSpecialEffect::StopEffect() {
    // Destroys the component and leaves the camera's object in place. When that object is already
    // being destroyed its component goes with it, so nothing is done here.
    if (SplitImageEffect* component = imageEffect.Get(); component && !component->GetObject().IsDestroying())
        engine::Engine::Current().Destroy(*component);
    // Emptied so that a later pause or unpause finds nothing to switch.
    imageEffect = nullptr;
}

void SplitSpecialEffect::PauseEffect() {
    // Switching the component off shows the plain image during a pause but keeps the tile counts,
    // so unpausing only has to switch it on again.
    if (SplitImageEffect* component = imageEffect.Get()) component->SetEnabled(false);
}

void SplitSpecialEffect::UnpauseEffect() {
    if (SplitImageEffect* component = imageEffect.Get()) component->SetEnabled(true);
}

// ---------------------------------------------------------------------------------------------- vignette

void VignetteSpecialEffect::StartEffect() {
    PostProcessSpecialEffectBase::StartEffect();
    imageEffect->intensity = StartIntensity;
}

void VignetteSpecialEffect::UpdateEffect() {
    PostProcessSpecialEffectBase::UpdateEffect();
    // From 0 to 3 at progress 0.5 this writes 1.5; without an EndIntensity it writes
    // StartIntensity on every update.
    if (auto* component = imageEffect.Get()) component->intensity = Blend(StartIntensity, EndIntensity);
}

// ---------------------------------------------------------------------------------------------- wave

void WaveSpecialEffect::UpdateEffect() {
    PostProcessSpecialEffectBase::UpdateEffect();
    RippleImageEffect* component = imageEffect.Get();
    if (!component) return;
    // value_or returns a copy, and binding it to a const reference keeps that copy alive to the
    // end of the method. Without an End it equals Start, so the lines below need no second case.
    const WaveParameters& end = End.value_or(Start);
    const float t = End ? Progress() : 0.f;
    component->waveAmount = Lerp(Start.WaveAmount, end.WaveAmount, t);
    component->waveSpeed = Lerp(Start.WaveSpeed, end.WaveSpeed, t);
    component->amount = Lerp(Start.Amount, end.Amount, t);
    // Written out because Lerp takes floats alone. From (0.5, 0.5) to (1, 0.5), halfway puts the
    // centre at (0.75, 0.5).
    component->center = Start.Center + (end.Center - Start.Center) * t;
}

// ---------------------------------------------------------------------------------------------- zoom

void ZoomSpecialEffect::UpdateEffect() {
    PostProcessSpecialEffectBase::UpdateEffect();
    // The effect has no start of its own, so the crop is first written here. From 0 to 0.5 at
    // progress 0.5, a quarter of the image is cut away.
    if (auto* component = imageEffect.Get()) component->cropRatio = Blend(StartRatio, EndRatio);
}

void ZoomWaveSpecialEffect::StartEffect() {
    PostProcessSpecialEffectBase::StartEffect();
    // The wave begins at StartRatio, so writing it here makes the first update carry on from the
    // same crop.
    imageEffect->cropRatio = StartRatio;
}

void ZoomWaveSpecialEffect::UpdateEffect() {
    PostProcessSpecialEffectBase::UpdateEffect();
    // With StartRatio 0, TargetRatio 0.4 and a BeatPerWave of 2, the crop is 0.2 half a beat after
    // the start beat, 0.4 after one beat and 0 after two.
    if (auto* component = imageEffect.Get())
        component->cropRatio = Wave(StartRatio, TargetRatio, BeatPerWave);
}
