/*
 * Feeds the development text overlays and toggles a group of child objects by key. DebugText
 * gathers frame rates in Update and publishes their average each time its interval runs out, while
 * the beat line is rebuilt every frame from the scene's song clock. SaveDebugText rebuilds its
 * whole list every frame, so a change to the save shows at once. Both look up their text component
 * in Start and draw nothing without one.
 */
#include "frontend/devtools/debug_overlays.h"

#include <fmt/format.h>
#include <cmath>

#include "data/songs/song.h"
#include "data/songs/songs_database.h"
#include "data/state/data_manager.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "frontend/devtools/debug_startup.h"
#include "gameplay/clock/rhythm_manager.h"

// ---------------------------------------------------------------------------------------------- DebugText

std::string DebugText::BeatLine(float currentBeat, float progressInCurrentBeat) {
    std::string line = fmt::format("Beat : {} ", static_cast<int>(currentBeat));
    // The remainder wraps progress beyond one beat: 1.25 gives 12.5, then 2.5, which is above 0, 1
    // and 2 and so draws three dashes and seven dots.
    const float tenths = std::fmod(progressInCurrentBeat * 10, 10.f);
    for (int i = 0; i < 10; ++i) line += tenths > static_cast<float>(i) ? '-' : '.';
    return line;
}

std::string DebugText::FpsLine(float fps) {
    return fmt::format("{:.2f} FPS", fps);
}

void DebugText::Start() {
    rhythmComponent = RhythmManager::Instance();
    timeleft = fpsUpdateInterval;
    textComponent = GetComponent<engine::Text>();
}

void DebugText::Update() {
    const engine::Time& time = engine::Engine::Current().time;
    // The interval runs on scaled time, so during a pause it stands still and the last average
    // stays on screen.
    timeleft -= time.deltaTime;
    // A paused frame (time scale 0) has no rate of its own: it is left out of the average.
    if (time.deltaTime > 0) {
        // Dividing the time scale by the scaled frame time gives the real rate: at half speed and
        // 60 real frames a second, 0.5 / (1/120) = 60.
        accum += time.timeScale / time.deltaTime;
        ++frames;
    }
    if (timeleft <= 0) {
        fps = frames > 0 ? accum / static_cast<float>(frames) : 0;
        timeleft = fpsUpdateInterval;
        accum = 0;
        frames = 0;
    }
    engine::Text* text = textComponent.Get();
    if (!text) return;
    std::string shown;
    if (const RhythmManager* clock = rhythmComponent.Get())
        shown = BeatLine(clock->CurrentBeat(), clock->ProgressInCurrentBeat()) + "\n";
    text->text = shown + FpsLine(fps);
}

// ----------------------------------------------------------------------------------------------
// SaveDebugText

std::string SaveDebugText::Describe() {
    std::string description = "Current Save Description\n========================\n# Songs Unlocked\n";
    const auto& save = DataManager::Instance().Save().Current;
    // With no current save the heading is returned alone.
    if (!save) return description;
    for (const std::string& id : save->ArcadeSongsUnlocked) {
        const std::shared_ptr<Song> song = SongsDatabase::FindSong(id);
        // The suffix belongs to the unknown id only; a song that is found adds its bare title.
        description += song ? song->Title : id + " (not in the catalogue)";
        description += "\n";
    }
    return description;
}

void SaveDebugText::Start() {
    textComponent = GetComponent<engine::Text>();
}

void SaveDebugText::Update() {
    if (engine::Text* text = textComponent.Get()) text->text = Describe();
}

// ---------------------------------------------------------------------------------------------- DebugManager

void DebugManager::Start() {
    engine::Engine::Current().Destroy(GetObject());
}

void DebugManager::Update() {
    if (!DebugStartup::developmentBuild || !engine::Input::Exists() ||
        !engine::Input::Current().KeyWasPressed(Key))
        return;
    // The flag starts false, so the first press activates the children, whatever state they were
    // in.
    show = !show;
    for (engine::Object* child : GetObject().Children()) child->SetActive(show);
}
