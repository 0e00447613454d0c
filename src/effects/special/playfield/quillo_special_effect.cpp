/*
 * Creates the cameo's object at the start, places it again from the canvas on every update, and
 * destroys it at the stop. The effect holds the object and its two components through refs that
 * are tested before each use, so a cameo that has gone turns the later steps into no-ops. Tempo
 * and placement are kept apart: a pause touches the animator's speed alone, and placement goes on
 * with the updates.
 */
#include "effects/special/playfield/quillo_special_effect.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/clock/rhythm_manager.h"
#include "gameplay/sheet/musicsheet_canvas.h"

namespace {

constexpr const char* kController = "cameo/quillo";  // content/art/cameo/quillo.controller.json
constexpr const char* kStill = "cameo/quillo/idle";
// Behind the targets and ticks of the playfield (which start at 0), over the fight world.
constexpr int kCameoOrder = -5;

// From 4 to 2 at progress 0.25 this gives 3.5; without an end the progress plays no part.
float Mix(float start, std::optional<float> end, float progress) {
    return end ? start + (*end - start) * progress : start;
}

}  // namespace

void QuilloSpecialEffect::BuildTemplate(engine::Object& object) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(engine::Sprites::Get(kStill));
    renderer.sortingOrder = kCameoOrder;
    object.AddComponent<engine::Animator>(kController);
}

void QuilloSpecialEffect::StartEffect() {
    engine::Object& cameo = engine::Engine::Current().CreateObject(TemplateName);
    BuildTemplate(cameo);
    // The refs must be filled before KeepTempo and ApplyValues, which return early on an empty
    // ref; both run here so the cameo has its tempo and place before the first update.
    quillo = cameo;
    quilloRenderer = cameo.GetComponent<engine::SpriteRenderer>();
    quilloAnimator = cameo.GetComponent<engine::Animator>();
    if (engine::Animator* animator = quilloAnimator.Get()) animator->SetInteger(DanceParameter, Dance);
    // StopEffect doesn't reset this flag, so a run that ended while paused would otherwise start
    // the next one frozen.
    paused_ = false;
    KeepTempo();
    ApplyValues();
}

void QuilloSpecialEffect::UpdateEffect() {
    KeepTempo();
    ApplyValues();
}

void QuilloSpecialEffect::KeepTempo() {
    engine::Animator* animator = quilloAnimator.Get();
    if (!animator) return;
    const RhythmManager* clock = RhythmManager::Instance();
    // A song at 180 bpm gives a speed of 1.5; with no clock, or a bpm of 0 or less, the fallback
    // gives 1.
    const float bpm = clock && clock->bpm > 0 ? clock->bpm : DanceBpm;
    animator->speed = paused_ ? 0.f : bpm / DanceBpm;
}

void QuilloSpecialEffect::ApplyValues() {
    engine::Object* cameo = quillo.Get();
    if (!cameo) return;
    const MusicsheetCanvas* canvas = MusicsheetCanvas::Instance();
    if (!canvas) throw std::runtime_error("No playfield in the scene");

    const float progress = End ? Progress() : 0.f;
    // Takes a pointer to one float member of QuilloParameters and blends that member between Start
    // and End, so each value below needs only its member's name.
    const auto field = [&](auto member) {
        return Mix(Start.*member, End ? std::optional<float>((*End).*member) : std::nullopt, progress);
    };
    const engine::Vec2 place =
        End ? Start.PositionOnCanvas + (End->PositionOnCanvas - Start.PositionOnCanvas) * progress
            : Start.PositionOnCanvas;

    engine::Transform& transform = cameo->GetTransform();
    const engine::Vec3 origin = canvas->GetObject().GetTransform().Position();
    const engine::Vec2 size = canvas->CurrentSize();
    // On a canvas 16 by 9, a place of (0.5, -1) lies 8 units to the right of the canvas's position
    // and 9 below it. The depth is the canvas's own.
    transform.SetPosition(origin + engine::Vec3(place.x * size.x, place.y * size.y, 0));
    if (engine::SpriteRenderer* renderer = quilloRenderer.Get())
        renderer->color = engine::Color(1, 1, 1, field(&QuilloParameters::Opacity));
    transform.SetLocalEulerAngles({0, 0, field(&QuilloParameters::Rotation)});
    const float scale = field(&QuilloParameters::Size);
    transform.SetLocalScale({scale, scale, scale});
}

void QuilloSpecialEffect::StopEffect() {
    // An object already being destroyed, as at the end of a scene, is not destroyed a second time.
    if (engine::Object* cameo = quillo.Get(); cameo && !cameo->IsDestroying())
        engine::Engine::Current().Destroy(*cameo);
    quillo = nullptr;
    quilloRenderer = nullptr;
    quilloAnimator = nullptr;
}

void QuilloSpecialEffect::PauseEffect() {
    paused_ = true;
    KeepTempo();
}

void QuilloSpecialEffect::UnpauseEffect() {
    paused_ = false;
    KeepTempo();
}
