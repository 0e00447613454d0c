#pragma once
// A small level scene in a scratch user folder: the song clock on a silent clip, the rhythm inputs, the
// playfield, the sheet runtime with its targets and the player status, driven frame by frame as the hosts
// do (input, engine frame, audio).
//
// Two ways to move the song: Play() lets the clip play as in the game; Hold() keeps it stopped, and then
// AdvanceTo(beat) runs frames at the clock's tempo, setting the beat of each frame itself, so that a test
// knows the exact beat every press is judged at.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/saves/quor_game_save.h"
#include "data/sheet/music_sheet.h"
#include "data/state/data_manager.h"
#include "data/state/game_startup.h"
#include "engine/assets/test_files.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/synthetic_input.h"
#include "gameplay/clock/rhythm_manager.h"
#include "gameplay/input/ticks_input_manager.h"
#include "gameplay/sheet/musicsheet_canvas.h"
#include "gameplay/sheet/musicsheet_manager.h"
#include "gameplay/sheet/player_status_manager.h"
#include "gameplay/sheet/tick_behaviour.h"
#include "toolkit/base/pool_manager.h"
#include "toolkit/tempo/tempo.h"

namespace sheet_testing {

using QUORLibrary::MSVersion;
using QUORLibrary::MusicSheet;
using QUORLibrary::Tick;
using QUORLibrary::TickButton;
using QUORLibrary::TickTrigger;
using Button = TickButton::Button;
using Side = TickButton::ScreenSide;

inline std::shared_ptr<Tick> ButtonTick(float beat, Button button, float duration = 0, Side side = Side::Up) {
    return std::make_shared<TickButton>(beat, button, side, QUORLibrary::Position{0.5f, 0.5f}, duration);
}
inline std::shared_ptr<Tick> TriggerTick(float beat, TickTrigger::Trigger trigger, float duration = 0) {
    return std::make_shared<TickTrigger>(beat, trigger, duration);
}

// A sheet whose Hard version (the one the fixture plays) holds `ticks`.
inline MusicSheet SheetOf(float bpm, std::vector<std::shared_ptr<Tick>> ticks, float beatMargin = 4) {
    MusicSheet sheet;
    sheet.Bpm = bpm;
    sheet.IdMusicFile = "test";
    sheet.EasyMode = MSVersion(beatMargin);
    sheet.NormalMode = MSVersion(beatMargin);
    sheet.HardMode = MSVersion(beatMargin, std::move(ticks));
    sheet.UbberMode = MSVersion(beatMargin);
    return sheet;
}

// The key that plays a tick.
inline const char* KeyFor(const Tick& tick) {
    if (const TickButton* b = tick.AsButton()) {
        static constexpr const char* kKeys[] = {"Left", "Up", "Down", "Right"};  // X, Y, A, B
        return kKeys[static_cast<int>(b->ButtonType)];
    }
    return tick.AsTrigger()->TypeTrigger == TickTrigger::Trigger::Left ? "Left" : "Right";
}

struct Judged {
    float beat;  // the song clock's beat when the event came
    TickValidation judgement;
    int countedBefore;  // judgements in Stats when the listener ran
    const Tick* tick;
};

class SheetTest : public ::testing::Test {
protected:
    static constexpr int kRate = 1000;  // samples a second: clip positions are exact milliseconds

    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        GameStartup::Shutdown();
        engine = std::make_unique<engine::Engine>();
        SetFrameRate(60);
        Data().Save().Current->Preferences.Difficulty = Difficulty::Hard;
    }
    void TearDown() override {
        engine.reset();
        GameStartup::Shutdown();
        engine::Log::SetEcho(true);
    }

    static DataManager& Data() { return DataManager::Instance(); }
    static Stats& Counts() { return Data().CurrentStats; }
    static int Judgements() {
        const Stats& s = Counts();
        return s.PerfectCount + s.CoolCount + s.BadCount + s.MissCount;
    }

    void SetFrameRate(int fps) { frame = 1.f / static_cast<float>(fps); }

    // The level's objects, in the order the level scene makes them; its first frame starts them.
    // `dress` adds what the scene puts under the sheet runtime's object before it starts.
    void BuildLevel(MusicSheet sheetData, float offset = 0,
                    const std::function<void(engine::Object&)>& dress = {}) {
        auto& song = engine->CreateObject("Song");
        source = &song.AddComponent<engine::AudioSource>();
        source->SetClip(
            std::make_shared<engine::AudioClip>("song", 1, kRate, std::vector<int16_t>(120 * kRate)));
        clock = &song.AddComponent<RhythmManager>();
        clock->bpm = sheetData.Bpm;
        clock->offset = offset;
        engine->CreateObject("Inputs").AddComponent<TicksInputManager>();
        canvas = &engine->CreateObject("Playfield").AddComponent<MusicsheetCanvas>();

        sheetObject = &engine->CreateObject("Sheet");
        // The manager takes its targets among its active descendants, then hides them until ticks come.
        if (dress)
            dress(*sheetObject);
        else
            for (const char* name : {"Button Target", "Trigger Target Left", "Trigger Target Right", "DDR Up",
                                     "DDR Down", "DDR Left", "DDR Right"})
                sheetObject->Child(name);
        sheet = &sheetObject->AddComponent<MusicsheetManager>();
        sheet->sheet = std::move(sheetData);
        if (const MSVersion* version = sheet->CurrentSheetVersion()) canvas->BeatMargin = version->Speed;
        events = sheet->TickValidated.Subscribe([this](const Tick& tick, TickValidation judgement) {
            judged.push_back({clock->CurrentBeat(), judgement, Judgements(), &tick});
        });
        status = &engine->CreateObject("Status").AddComponent<PlayerStatusManager>();
        Frame();
    }

    // A new scene for the next case: the engine made again, the events and the counts cleared.
    void Restart() {
        events.Reset();
        engine.reset();
        engine = std::make_unique<engine::Engine>();
        judged.clear();
        Counts().Clear();
    }

    // One frame as the hosts run it.
    void Frame() {
        input.BeginFrame();
        engine::SyntheticInput keys(input);
        for (const auto& [key, down] : std::exchange(keyEvents, {})) keys.Key(key, down);
        engine->Frame(frame);
        audio.Update(frame);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    // The next frame reads the key as pressed this frame.
    void KeyDown(const std::string& key) { keyEvents.emplace_back(key, true); }
    void KeyUp(const std::string& key) { keyEvents.emplace_back(key, false); }
    void Tap(const std::string& key) {
        KeyDown(key);
        Frame();
        KeyUp(key);
    }

    // Keeps the song from starting: beats are set by the test from now on.
    void Hold() { KestradToolbox::Tempo::Instance().CancelMethod(sheet, "StartSong"); }
    // The next frames read this beat.
    void PlaceBeat(float beat) { clock->SetCurrentBeat(beat); }
    // Frames at the clock's tempo from the current beat until `beat` (the last frame reads it exactly);
    // `each` runs before every frame with the beat that frame will read.
    void AdvanceTo(float beat, const std::function<void(float)>& each = {}) {
        const float step = frame * clock->bpm / 60.f;
        float current = clock->CurrentBeat();
        while (current < beat) {
            current = std::min(current + step, beat);
            PlaceBeat(current);
            if (each) each(current);
            Frame();
        }
    }

    // Frames up to `beat`, with `key` pressed in the frame that reads it.
    void PressAt(float beat, const std::string& key) {
        AdvanceTo(beat - frame * clock->bpm / 60.f);
        PlaceBeat(beat);
        KeyDown(key);
        Frame();
        KeyUp(key);
    }

    engine::Object& Target(const char* name) const { return *sheetObject->FindDescendant(name); }
    int Busy(const char* pool) const { return KestradToolbox::PoolManager::Instance().CountActive(pool); }

    int CountOf(TickValidation judgement) const {
        int n = 0;
        for (const Judged& j : judged) n += j.judgement == judgement;
        return n;
    }

    testing_files::TempFolder folder;
    testing_files::ScopedEnv dataDir{"QUOR_DATA_DIR", (folder / "user").string()};
    testing_files::ScopedEnv backendUrl{"QUOR_BACKEND_URL", std::nullopt};
    engine::AudioDevice audio{{.mode = engine::AudioMode::Silent}};
    engine::Input input;
    std::unique_ptr<engine::Engine> engine;
    float frame = 1.f / 60;

    engine::AudioSource* source = nullptr;
    RhythmManager* clock = nullptr;
    MusicsheetCanvas* canvas = nullptr;
    engine::Object* sheetObject = nullptr;
    MusicsheetManager* sheet = nullptr;
    PlayerStatusManager* status = nullptr;
    std::vector<Judged> judged;
    Signal<const Tick&, TickValidation>::Subscription events;
    std::vector<std::pair<std::string, bool>> keyEvents;
};

}  // namespace sheet_testing
