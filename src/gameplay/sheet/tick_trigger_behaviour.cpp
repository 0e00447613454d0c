/*
 * Places a trigger tick's sprite from the canvas's position for the linked tick, and sizes and
 * mirrors it in the same step. The base class's FrameStep decides first whether the frame goes on
 * at all.
 */
#include "gameplay/sheet/tick_trigger_behaviour.h"

#include "data/sheet/music_sheet.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/sheet/musicsheet_canvas.h"
#include "toolkit/base/sprite_renderer_members.h"

using QUORLibrary::TickTrigger;

namespace {
const bool kMembers = KestradToolbox::RegisterMembers<TickTriggerBehaviour>();
}  // namespace

void TickTriggerBehaviour::DeclareMembers(KestradToolbox::Members<TickTriggerBehaviour>& m) {
    m.Base<TickBehaviour>().Field("spriteRenderer", &TickTriggerBehaviour::spriteRenderer);
}

void TickTriggerBehaviour::Awake() {
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void TickTriggerBehaviour::SetOpacity(float opacity) {
    if (auto* sprite = spriteRenderer.Get()) sprite->color.a = opacity;
}

void TickTriggerBehaviour::Update() {
    if (!FrameStep()) return;
    const TickTrigger* tick = LinkedTick ? LinkedTick->AsTrigger() : nullptr;
    const MusicsheetCanvas* canvas = MusicsheetCanvas::Instance();
    // Without a trigger tick or a canvas the transform keeps its last values.
    if (!tick || !canvas) return;
    GetTransform().SetLocalPosition({canvas->GetTriggerTickPosition(*tick), 0});
    const float scale = 4.f * canvas->TicksSizeRatio;
    // Only x changes sign, so the sprite flips without turning over: a size ratio of 0.5 gives (2,
    // 2, 2) for other triggers and (-2, 2, 2) for the right one.
    const float mirror = tick->TypeTrigger == TickTrigger::Trigger::Right ? -1.f : 1.f;
    GetTransform().SetLocalScale({mirror * scale, scale, scale});
}
