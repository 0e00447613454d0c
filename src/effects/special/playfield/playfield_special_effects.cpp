/*
 * Effects here act by writing public fields of the scene's one playfield, so a value stays in
 * force until something writes it again. A start writes the opening value, an update works it out
 * anew from the effect's own parameters, and a stop writes a neutral value instead of restoring
 * what stood there before. Two effects that drive the same field, such as the tick size, therefore
 * overwrite each other while their windows overlap. Starts and updates throw when the scene lacks
 * what they need, while stops skip the write.
 */
#include "effects/special/playfield/playfield_special_effects.h"

#include <stdexcept>

#include "data/sheet/music_sheet.h"
#include "gameplay/sheet/musicsheet_canvas.h"
#include "gameplay/sheet/musicsheet_manager.h"

namespace {

// The scene's playfield, for a start or an update: the level scene always has one.
MusicsheetCanvas& Canvas() {
    MusicsheetCanvas* canvas = MusicsheetCanvas::Instance();
    if (!canvas) throw std::runtime_error("No playfield in the scene");
    return *canvas;
}

// The Speed of the sheet version being played, for a start or an update.
float Speed() {
    MusicsheetManager* sheet = MusicsheetManager::Instance();
    // A missing manager and a missing version both end up as null here, so one test below covers
    // both.
    const QUORLibrary::MSVersion* version = sheet ? sheet->CurrentSheetVersion() : nullptr;
    if (!version) throw std::runtime_error("No sheet version is being played");
    return version->Speed;
}

// Runs `write` on the playfield when it is still there (a stop at the end of the scene may find it gone).
template <typename Write>
void IfCanvas(Write&& write) {
    if (MusicsheetCanvas* canvas = MusicsheetCanvas::Instance()) write(*canvas);
}

}  // namespace

// --- tick size

void MicroticksSpecialEffect::StartEffect() {
    Canvas().TicksSizeRatio = StartRatio;
}

void MicroticksSpecialEffect::UpdateEffect() {
    // From 1 to 0.5, halfway through the blend, this writes 0.75; without an EndRatio it keeps
    // writing StartRatio.
    Canvas().TicksSizeRatio = Blend(StartRatio, EndRatio);
}

void MicroticksSpecialEffect::StopEffect() {
    IfCanvas([](MusicsheetCanvas& canvas) { canvas.TicksSizeRatio = 1; });
}

void MicroticksWaveSpecialEffect::StartEffect() {
    Canvas().TicksSizeRatio = StartRatio;
}

void MicroticksWaveSpecialEffect::UpdateEffect() {
    // With StartRatio 1, TargetRatio 2 and a BeatPerWave of 4, the ratio is 2 two beats after the
    // start beat and 1 again after four.
    Canvas().TicksSizeRatio = Wave(StartRatio, TargetRatio, BeatPerWave);
}

void MicroticksWaveSpecialEffect::StopEffect() {
    IfCanvas([](MusicsheetCanvas& canvas) { canvas.TicksSizeRatio = 1; });
}

// --- fading ticks

void DisappearSpecialEffect::StartEffect() {
    Canvas().HideTicksAtBeat = StartValue;
}

void DisappearSpecialEffect::UpdateEffect() {
    Canvas().HideTicksAtBeat = Blend(StartValue, EndValue);
}

void DisappearSpecialEffect::StopEffect() {
    IfCanvas([](MusicsheetCanvas& canvas) { canvas.HideTicksAtBeat = 0; });
}

// --- tick speed

void TickSpeedModifierSpecialEffect::StartEffect() {
    Canvas().BeatMargin = Speed() * StartRatio;
}

void TickSpeedModifierSpecialEffect::UpdateEffect() {
    // The ratio multiplies the version's Speed, not the current BeatMargin, so repeated updates
    // don't compound: with a Speed of 8 and a ratio of 1.5 every update writes 12.
    Canvas().BeatMargin = Speed() * Blend(StartRatio, EndRatio);
}

void TickSpeedModifierSpecialEffect::StopEffect() {
    // The version is looked up by hand because Speed() throws without one; here a missing version
    // leaves BeatMargin as it is.
    MusicsheetManager* sheet = MusicsheetManager::Instance();
    const QUORLibrary::MSVersion* version = sheet ? sheet->CurrentSheetVersion() : nullptr;
    if (!version) return;
    IfCanvas([&](MusicsheetCanvas& canvas) { canvas.BeatMargin = version->Speed; });
}

// --- turning key symbols

void RotateTicksDirectionsSpecialEffect::StartEffect() {
    MusicsheetCanvas& canvas = Canvas();
    canvas.RotateTicksSpeed = RotateSpeed;
    canvas.RotateTicksDirections = true;
}

void RotateTicksDirectionsSpecialEffect::UpdateEffect() {
    // Inside this class Speed() is the private member that gives the turning speed, not the file's
    // function for the sheet version. A constant speed needs no update, and the paused_ test keeps
    // updates from overwriting the 0 that PauseEffect wrote.
    if (RotateSpeedEnd && !paused_) Canvas().RotateTicksSpeed = Speed();
}

void RotateTicksDirectionsSpecialEffect::StopEffect() {
    IfCanvas([](MusicsheetCanvas& canvas) {
        canvas.RotateTicksSpeed = 0;
        canvas.RotateTicksDirections = false;
    });
    // Cleared so that a stop during a pause doesn't leave the next run's updates blocked.
    paused_ = false;
}

void RotateTicksDirectionsSpecialEffect::PauseEffect() {
    paused_ = true;
    IfCanvas([](MusicsheetCanvas& canvas) { canvas.RotateTicksSpeed = 0; });
}

void RotateTicksDirectionsSpecialEffect::UnpauseEffect() {
    paused_ = false;
    // The speed has to be written here: without a RotateSpeedEnd the updates never write it, and
    // the symbols would stay still after the pause.
    IfCanvas([this](MusicsheetCanvas& canvas) { canvas.RotateTicksSpeed = Speed(); });
}

// --- blinking ticks

void HideAndSeekSpecialEffect::StartEffect() {
    MusicsheetCanvas& canvas = Canvas();
    // Both lengths are written once and updates do nothing. With 3 and 1, ticks are shown for
    // three beats and hidden for one, in a cycle of four.
    canvas.ShowTicksEveryBeats = ShowTicksEveryBeats;
    canvas.HideTicksEveryBeats = HideTicksEveryBeats;
}

void HideAndSeekSpecialEffect::StopEffect() {
    IfCanvas([](MusicsheetCanvas& canvas) {
        canvas.ShowTicksEveryBeats = 0;
        canvas.HideTicksEveryBeats = 0;
    });
}

// --- column layout

void RevolutionSpecialEffect::StartEffect() {
    Canvas().DDRMode = true;
}

void RevolutionSpecialEffect::StopEffect() {
    IfCanvas([](MusicsheetCanvas& canvas) { canvas.DDRMode = false; });
}
