/*
 * Places the tagged layers after the frame's updates, from the camera's travel and an offset kept
 * in each layer. A layer's Start takes its scene x as that offset, and the parallax's Start takes
 * the camera's x as the zero of its travel. LateUpdate then advances the offsets and rebuilds each
 * x from them, so an x written elsewhere is overwritten.
 */
#include "effects/backgrounds/scrolling.h"

#include "effects/backgrounds/scrolling_measures.h"
#include "engine/core/engine.h"
#include "toolkit/base/scene_singleton.h"

namespace {
const bool kScrollingMembers = KestradToolbox::RegisterMembers<Scrolling>();
const bool kParallaxeMembers = KestradToolbox::RegisterMembers<ScrollingParallaxe>();
}  // namespace

void Scrolling::DeclareMembers(KestradToolbox::Members<Scrolling>& m) {
    m.Field("nativeSpeed", &Scrolling::nativeSpeed)
        .Field("relativePercent", &Scrolling::relativePercent)
        .Property("Offset", &Scrolling::Offset, &Scrolling::SetOffset);
}

void Scrolling::Start() {
    offset = GetTransform().Position().x;
}

void ScrollingParallaxe::DeclareMembers(KestradToolbox::Members<ScrollingParallaxe>& m) {
    m.Field("plansTag", &ScrollingParallaxe::plansTag);
}

ScrollingParallaxe* ScrollingParallaxe::Instance() {
    return KestradToolbox::SceneSingleton<ScrollingParallaxe>::Find();
}

void ScrollingParallaxe::Start() {
    cameraOffset = scrolling::CameraPosition().value_or(engine::Vec3(0)).x;
}

void ScrollingParallaxe::LateUpdate() {
    const std::optional<engine::Vec3> camera = scrolling::CameraPosition();
    // Without a main camera the layers stand still, and their drift is not made up later.
    if (!camera) return;
    engine::Engine& engine = engine::Engine::Current();
    const float dt = engine.time.deltaTime;
    for (engine::Object* layer : engine.FindObjectsWithTag(plansTag)) {
        Scrolling* plan = layer->GetComponent<Scrolling>();
        if (!plan) continue;  // a tagged object without a layer component is the scene's mistake
        // With nativeSpeed 2, relativePercent 0.25 and a 0.5 second frame, the offset grows by 0.5
        // x 2 x 0.75 = 0.75.
        plan->SetOffset(plan->Offset() + dt * plan->NativeSpeed() * (1 - plan->RelativePercent()));
        engine::Vec3 position = layer->GetTransform().Position();
        position.x = (camera->x - cameraOffset) * plan->RelativePercent() + plan->Offset();
        layer->GetTransform().SetPosition(position);
    }
}
