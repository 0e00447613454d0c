/*
 * Drives two kinds of scene sprite. Each component takes the renderer on its own object in Start
 * and changes it in Update: the pad picks a sprite from the main rhythm input, the surface a grey
 * from the song clock. Only the pad checks for a paused level.
 */
#include "gameplay/input/tick_button_pad.h"

#include "engine/audio/audio_source.h"  // the song clock header needs it whole
#include "engine/render/sprite_renderer.h"
#include "gameplay/clock/rhythm_manager.h"
#include "gameplay/input/pad_level_state.h"
#include "gameplay/input/ticks_input_manager.h"
#include "toolkit/base/sprite_renderer_members.h"

void TickButtonPad::DeclareMembers(KestradToolbox::Members<TickButtonPad>& m) {
    m.Field("direction", &TickButtonPad::direction).Field("spriteRenderer", &TickButtonPad::spriteRenderer);
}

void TickButtonPad::Start() {
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void TickButtonPad::Update() {
    // Returning here leaves the last face showing; with no level in the scene the pad keeps
    // updating.
    if (const PadLevelState* level = PadLevelState::Current(); level && level->LevelPaused()) return;
    engine::SpriteRenderer* renderer = spriteRenderer.Get();
    if (!renderer) return;
    const TicksInputManager* manager = TicksInputManager::Instance();
    // Without a manager a temporary default input answers instead.
    const bool pressed = manager ? manager->Main().Pressed(direction) : TicksInput{}.Pressed(direction);
    // An unset face leaves the sprite alone, so a pad without padDown keeps its padUp look while
    // pressed.
    if (const std::optional<engine::Sprite>& face = pressed ? padDown : padUp) renderer->sprite = face;
}

void TickButtonPadSurface::DeclareMembers(KestradToolbox::Members<TickButtonPadSurface>& m) {
    m.Field("spriteRenderer", &TickButtonPadSurface::spriteRenderer);
}

void TickButtonPadSurface::Start() {
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void TickButtonPadSurface::Update() {
    engine::SpriteRenderer* renderer = spriteRenderer.Get();
    if (!renderer) return;
    const RhythmManager* clock = RhythmManager::Instance();
    // Half a beat gives 55/255; without a clock it stays at 80/255.
    const float grey = GreyAt(clock ? clock->ProgressInCurrentBeat() : 0);
    renderer->color = {grey, grey, grey, 1};
}
