#pragma once
// The base of the special effects that show one full-screen image effect while they run: the start adds a
// new T to the level camera's object, the stop destroys it, and pause and unpause switch it off and on (a
// paused game shows the undistorted image). Two effects of one kind whose windows overlap each add their own
// component. Overrides call these first, then set the component's values.

#include <concepts>

#include "effects/special/special_effect_base.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

template <std::derived_from<engine::Component> T>
class PostProcessSpecialEffectBase : public SpecialEffectBase {
public:
    // The component on the level camera's object while the effect runs; empty before and after.
    engine::Ref<T> imageEffect;

    void StartEffect() override { imageEffect = &EffectCamera().GetObject().template AddComponent<T>(); }

    void UpdateEffect() override {}

    void StopEffect() override {
        // Nothing to do when the component (or its camera) is already gone with the scene.
        if (T* component = imageEffect.Get(); component && !component->GetObject().IsDestroying())
            engine::Engine::Current().Destroy(*component);
        imageEffect = nullptr;
    }

    void PauseEffect() override {
        SpecialEffectBase::PauseEffect();
        if (T* component = imageEffect.Get()) component->SetEnabled(false);
    }

    void UnpauseEffect() override {
        SpecialEffectBase::UnpauseEffect();
        if (T* component = imageEffect.Get()) component->SetEnabled(true);
    }

protected:
    PostProcessSpecialEffectBase() = default;
};
