/*
 * Drives two shakers from the progress of the current beat, one on the playfield's canvas and one
 * on the background camera. StartEffect finds them and sets them to rest, UpdateEffect sets their
 * strength, and StopEffect returns them to zero. Pausing switches the shaker components off and on
 * without touching their strength.
 */
#include "effects/special/playfield/boombox_special_effect.h"

#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "gameplay/clock/rhythm_manager.h"
#include "gameplay/sheet/musicsheet_canvas.h"
#include "toolkit/base/motion_components.h"

using KestradToolbox::GameObjectShaker2D;

void BoomboxSpecialEffect::StartEffect() {
    MusicsheetCanvas* canvas = MusicsheetCanvas::Instance();
    if (!canvas) throw std::runtime_error("No playfield in the scene");
    engine::Object& canvasObject = canvas->GetObject();
    // An existing shaker is reused. StopEffect leaves an added one on the canvas, so a later start
    // finds it here instead of adding a second.
    GameObjectShaker2D* own = canvasObject.GetComponent<GameObjectShaker2D>();
    musicsheetCanvasShaker = own ? own : &canvasObject.AddComponent<GameObjectShaker2D>();

    // Cleared first so that a failed search does not leave the shaker of an earlier start. The
    // first object whose name contains the fragment wins.
    cameraShaker = nullptr;
    for (GameObjectShaker2D* shaker : engine::Engine::Current().FindObjectsOfType<GameObjectShaker2D>())
        if (shaker->GetObject().name.find(BackgroundCameraName) != std::string::npos) {
            cameraShaker = shaker;
            break;
        }
    // Set before the check below, so the playfield is at rest even when the missing camera shaker
    // makes the start throw.
    musicsheetCanvasShaker->strength = 0;
    if (!cameraShaker)
        throw std::runtime_error(std::string("No shaker on an object named \"") + BackgroundCameraName +
                                 "\"");
    cameraShaker->strength = 0;
}

// With Strength 0.4 and a quarter of the beat gone, the playfield gets 0.4 * 0.75 = 0.3 and the
// background 0.075.
void BoomboxSpecialEffect::UpdateEffect() {
    const RhythmManager* clock = RhythmManager::Instance();
    const float f = clock ? clock->ProgressInCurrentBeat() : 0.f;
    if (OnTicks)
        if (GameObjectShaker2D* shaker = musicsheetCanvasShaker.Get()) shaker->strength = Strength * (1 - f);
    if (OnBackground)
        if (GameObjectShaker2D* shaker = cameraShaker.Get()) shaker->strength = Strength * 0.25f * (1 - f);
}

// Both are reset whatever OnTicks and OnBackground say, since those public flags may have changed
// while the effect ran.
void BoomboxSpecialEffect::StopEffect() {
    if (GameObjectShaker2D* shaker = musicsheetCanvasShaker.Get()) shaker->strength = 0;
    if (GameObjectShaker2D* shaker = cameraShaker.Get()) shaker->strength = 0;
}

void BoomboxSpecialEffect::PauseEffect() {
    if (GameObjectShaker2D* shaker = musicsheetCanvasShaker.Get()) shaker->SetEnabled(false);
    if (GameObjectShaker2D* shaker = cameraShaker.Get()) shaker->SetEnabled(false);
}

void BoomboxSpecialEffect::UnpauseEffect() {
    if (GameObjectShaker2D* shaker = musicsheetCanvasShaker.Get()) shaker->SetEnabled(true);
    if (GameObjectShaker2D* shaker = cameraShaker.Get()) shaker->SetEnabled(true);
}
