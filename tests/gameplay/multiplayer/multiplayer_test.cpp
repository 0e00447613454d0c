// Local multiplayer on the scripted host: two players, each on a virtual controller of their own, play one
// sheet side by side; each is judged on their own presses and their own face shows it.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/sheet/music_sheet.h"
#include "data/state/data_manager.h"
#include "data/state/game_startup.h"
#include "engine/animation/animator.h"
#include "engine/assets/test_files.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/host/scripted_host.h"
#include "engine/input/input.h"
#include "engine/input/synthetic_input.h"
#include "engine/render/camera.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/clock/rhythm_manager.h"
#include "gameplay/input/ticks_input_manager.h"
#include "gameplay/multiplayer/multiplayer_status.h"
#include "gameplay/multiplayer/multiplayer_status_layout.h"
#include "gameplay/multiplayer/multiplayer_status_manager.h"
#include "gameplay/sheet/musicsheet_canvas.h"
#include "gameplay/sheet/musicsheet_manager.h"
#include "gameplay/sheet/player_status_manager.h"
#include "gameplay/sheet/signal.h"
#include "toolkit/base/motion_components.h"
#include "toolkit/tempo/tempo.h"

namespace {

using engine::ControllerButton;
using QUORLibrary::MSVersion;
using QUORLibrary::MusicSheet;
using QUORLibrary::TickButton;

// The 60 fps set here is half of the arithmetic behind the `2.f / 60` beats a frame used in
// AdvanceTo and PressAt; changing it alone would make the beat and the frame time drift apart.
engine::HostSettings Settings() {
    engine::HostSettings s;
    s.width = 480;
    s.height = 270;
    s.fps = 60;
    s.audio = engine::AudioMode::Silent;
    return s;
}

// Ticks on the Down button (A), played with a controller's bottom face button.
MusicSheet Sheet(std::vector<float> beats, TickButton::Button button = TickButton::Button::A) {
    // Turns each beat into one button tick at the centre of the upper screen. Beats are absolute
    // positions in the song, so at 120 bpm a tick at beat 8 is due 4 s in.
    std::vector<std::shared_ptr<QUORLibrary::Tick>> ticks;
    for (float beat : beats)
        ticks.push_back(std::make_shared<TickButton>(beat, button, TickButton::ScreenSide::Up,
                                                     QUORLibrary::Position{0.5f, 0.5f}, 0.f));
    MusicSheet sheet;
    sheet.Bpm = 120;
    sheet.IdMusicFile = "test";
    // Only the Hard version receives the ticks; the other three are built without any. SetUp
    // therefore has to select Hard, or the level would have nothing to judge.
    sheet.EasyMode = sheet.NormalMode = sheet.UbberMode = MSVersion(4);
    sheet.HardMode = MSVersion(4, std::move(ticks));
    return sheet;
}

// Owns a scripted host with two virtual controllers and a roster that binds each to a slot. A test
// may adjust that data, then calls BuildLevel, and only afterwards uses `clock`, `sheet` or
// `faces`, which are null until the scene's builder has run. Member order matters: the folder is
// constructed before the environment variable that names a path in it, and both precede the host.
struct MultiplayerTest : ::testing::Test {
    testing_files::TempFolder folder;
    testing_files::ScopedEnv dataDir{"QUOR_DATA_DIR", (folder / "user").string()};
    testing_files::ScopedEnv backendUrl{"QUOR_BACKEND_URL", std::nullopt};
    engine::ScriptedHost host{Settings()};
    engine::ControllerDevice* padA = nullptr;
    engine::ControllerDevice* padB = nullptr;
    RhythmManager* clock = nullptr;
    MusicsheetManager* sheet = nullptr;
    MultiplayerStatusManager* faces = nullptr;
    std::vector<TickValidation> judged;  // the ticks' own judgements
    Signal<const QUORLibrary::Tick&, TickValidation>::Subscription events;

    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        GameStartup::Shutdown();
        ASSERT_TRUE(host.Open());
        padA = &host.GetInput().AttachVirtualController("Pad A");
        padB = &host.GetInput().AttachVirtualController("Pad B");
        DataManager& data = DataManager::Instance();
        // Hard is the one difficulty for which Sheet() supplies ticks.
        data.Save().Current->Preferences.Difficulty = Difficulty::Hard;
        // Players in slots 0 and 1; slots 2 and 3 stay empty.
        data.Multiplayer.Activated = true;
        // The device pointer stored with the player is what ties a press on that pad to a slot, so
        // padA is slot 0 and padB slot 1 in every test.
        data.Multiplayer.players[0].emplace(padA, CharacterStyle::Fox);
        data.Multiplayer.players[1].emplace(padB, CharacterStyle::Panda);
    }
    void TearDown() override {
        // The subscription's callback writes to `judged` in this fixture, so it is dropped first,
        // while the host and its scene still exist. The roster holds pointers to this host's
        // controllers and belongs to a singleton, so it is replaced with a default one rather than
        // left for the next test.
        events.Reset();
        DataManager::Instance().Multiplayer = MultiplayerData();
        GameStartup::Shutdown();
        engine::Log::SetEcho(true);
    }

    static DataManager& Data() { return DataManager::Instance(); }

    // The level's objects in the order the level scene makes them, and the faces above the playfield.
    void BuildLevel(MusicSheet sheetData) {
        // The lambda keeps its own copy of the sheet and is mutable because it moves that copy
        // into the manager. The scene is therefore good for one build: a second load would start
        // from a moved-from sheet. The tempo is read from the copy before the move.
        host.GetEngine().RegisterScene("Level", [this, sheetData](engine::Scene& scene) mutable {
            engine::Object& cameraObject = scene.CreateObject("Main Camera");
            cameraObject.tag = "MainCamera";
            cameraObject.GetTransform().SetPosition({0, 0, -10});
            auto& camera = cameraObject.AddComponent<engine::Camera>();
            camera.orthographic = true;
            camera.orthographicSize = 3;
            camera.backgroundColor = engine::Color::Hex(0x2b2440);
            engine::Object& song = scene.CreateObject("Song");
            // 120 * 1000 zero samples at 1000 a second make 120 s of silence, or 240 beats at 120
            // bpm, well past the last beat that a test reaches.
            song.AddComponent<engine::AudioSource>().SetClip(
                std::make_shared<engine::AudioClip>("song", 1, 1000, std::vector<int16_t>(120 * 1000)));
            clock = &song.AddComponent<RhythmManager>();
            clock->bpm = sheetData.Bpm;
            scene.CreateObject("Inputs").AddComponent<TicksInputManager>();
            engine::Object& playfield = scene.CreateObject("Playfield");
            playfield.GetTransform().SetPosition(
                {100, 0, 0});  // out of the picture: the faces are the subject
            auto& canvas = playfield.AddComponent<MusicsheetCanvas>();
            engine::Object& sheetObject = scene.CreateObject("Sheet");
            for (const char* name : {"Button Target", "Trigger Target Left", "Trigger Target Right", "DDR Up",
                                     "DDR Down", "DDR Left", "DDR Right"})
                sheetObject.Child(name);
            sheet = &sheetObject.AddComponent<MusicsheetManager>();
            sheet->sheet = std::move(sheetData);
            // Read only after the sheet has been assigned, since the margin comes from the sheet
            // version currently selected.
            canvas.BeatMargin = sheet->CurrentSheetVersion()->Speed;
            scene.CreateObject("Status").AddComponent<PlayerStatusManager>();
            engine::Object& hud = scene.CreateObject("Hud");
            faces = &MultiplayerStatusLayout::Build(hud);
        });
        host.GetEngine().LoadSceneNow("Level");
        // Subscribing has to wait for LoadSceneNow, because `sheet` is set inside the scene's
        // builder.
        events = sheet->TickValidated.Subscribe(
            [this](const QUORLibrary::Tick&, TickValidation judgement) { judged.push_back(judgement); });
        // One frame runs before the cancel, so that a call scheduled during the level's first
        // frame is already pending when it is cancelled. A started song would compete with the
        // beats that AdvanceTo sets by hand.
        host.StepFrame();
        KestradToolbox::Tempo::Instance().CancelMethod(sheet, "StartSong");  // the test places the beats
    }

    // Frames at the song's tempo until `beat`; in the frame that reads `pressAt`, the pad's button goes down
    // (and up the next frame).
    void AdvanceTo(float beat) {
        // 120 beats a minute are 2 a second, spread over 60 frames. The value is fixed, so a sheet
        // with another tempo would need another step.
        const float step = 2.f / 60;  // beats a frame at 120 bpm
        float current = clock->CurrentBeat();
        while (current < beat) {
            // The clamp makes the last frame land exactly on `beat`. Going from 0 to 2 takes about
            // 60 frames, or 1 s; if the clock is already at or past `beat`, no frame runs at all.
            current = std::min(current + step, beat);
            clock->SetCurrentBeat(current);
            host.StepFrame();
        }
    }
    // Stops one frame short of the beat, then sets the clock and queues the press so that both
    // belong to the same frame. The release is only queued here and needs a later StepFrame from
    // the caller, so right after this returns the button is still down. `beat` should lie ahead of
    // the clock, as SetCurrentBeat would otherwise move it backwards.
    void PressAt(float beat, engine::ControllerDevice& pad,
                 ControllerButton button = ControllerButton::Action1) {
        AdvanceTo(beat - 2.f / 60);
        clock->SetCurrentBeat(beat);
        host.Queue(
            [this, &pad, button] { engine::SyntheticInput(host.GetInput()).Button(pad, button, true); });
        host.StepFrame();
        host.Queue(
            [this, &pad, button] { engine::SyntheticInput(host.GetInput()).Button(pad, button, false); });
    }

    MultiplayerStatus& Face(int slot) { return *faces->Players()[static_cast<size_t>(slot)]; }
    engine::SpriteRenderer& FaceRenderer(int slot) {
        return *Face(slot).GetObject().FindDescendant("Face")->GetComponent<engine::SpriteRenderer>();
    }
    void Shot(const std::string& name) {
        // Drawing happens on every call, so the picture is rendered in ordinary runs too; only
        // saving depends on the variable.
        host.DrawNow();
        if (const char* shots = std::getenv("QUOR_MULTIPLAYER_SHOTS"))  // a folder to look at the pictures in
            engine::Screenshot::Save(std::filesystem::path(shots) / (name + ".png"));
    }
};

TEST_F(MultiplayerTest, TwoPlayersOnTwoControllersAreJudgedSeparately) {
    BuildLevel(Sheet({8, 12}));
    ASSERT_TRUE(faces->GetObject().ActiveInHierarchy()) << "multiplayer is on";
    const auto& roster = Data().Multiplayer.players;

    // At 2 beats a second, 0.2 beats early is 0.1 s, which is judged Cool. The tick's own event
    // waits until both players have played it, so nothing is in `judged` yet.
    PressAt(7.8f, *padB);  // 0.1 s early
    EXPECT_TRUE(judged.empty()) << "player 0 has not played the tick yet";
    PressAt(8, *padA);
    ASSERT_EQ(judged.size(), 1u);
    EXPECT_EQ(judged[0], TickValidation::Perfect) << "the last player's judgement is the tick's";
    EXPECT_EQ(roster[0]->PerfectCount, 1);
    EXPECT_EQ(roster[1]->CoolCount, 1);
    EXPECT_EQ(roster[1]->PerfectCount, 0) << "player 0's press judged nobody else";
    host.StepFrame();
    // Player 1's flash began about six frames before player 0's (0.2 beats at 1/30 a frame) and
    // has faded further towards white, which is why the bounds for Cool are looser than those for
    // Perfect.
    const engine::Color a = FaceRenderer(0).color, b = FaceRenderer(1).color;
    EXPECT_GT(a.g, 0.8f) << "Perfect flashes green";
    EXPECT_LT(a.r, 0.2f);
    EXPECT_GT(b.b, 0.5f) << "Cool flashes blue";
    EXPECT_LT(b.g, 0.5f);
    Shot("judged_apart");

    // Player 0 plays the next tick early for a Bad; player 1 never plays it and gets a Miss.
    PressAt(11.65f, *padA);
    EXPECT_LT(FaceRenderer(0).color.g, 0.2f) << "Bad flashes red";
    EXPECT_GT(FaceRenderer(0).color.r, 0.9f);
    EXPECT_EQ(Face(0).shaker->strength, 0) << "a Bad does not shake";
    // Beat 12.3 is 0.15 s after the tick, by which time the unplayed tick has become a Miss for
    // player 1. That completes the tick, so the second entry in `judged` appears only now.
    AdvanceTo(12.3f);
    ASSERT_EQ(judged.size(), 2u);
    EXPECT_EQ(roster[0]->BadCount, 1);
    EXPECT_EQ(roster[1]->MissCount, 1);
    EXPECT_LT(FaceRenderer(1).color.r + FaceRenderer(1).color.g + FaceRenderer(1).color.b, 1.f)
        << "Miss: black";
    EXPECT_GT(Face(1).shaker->strength, 0) << "and shaken";
    Shot("miss");
    // 1.7 beats are 0.85 s, enough for the 0.3 s flash to end.
    AdvanceTo(14);
    EXPECT_EQ(FaceRenderer(0).color, engine::Color::White()) << "the flash fades back in 0.3 s";
    EXPECT_EQ(FaceRenderer(1).color, engine::Color::White());
    EXPECT_EQ(Face(1).shaker->strength, 0);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
}

TEST_F(MultiplayerTest, FacesShowTheirPlayersPressesAndTheFullFuryWhileEmptySlotsStayHidden) {
    // The only tick is at beat 40 while the test stops at 4, so no judgement recolours a face or
    // shakes it.
    BuildLevel(Sheet({40}));
    EXPECT_EQ(FaceRenderer(0).sprite->name, "multiplayer/face_fox");
    EXPECT_EQ(FaceRenderer(1).sprite->name, "multiplayer/face_panda");
    EXPECT_TRUE(FaceRenderer(0).Enabled());
    EXPECT_FALSE(FaceRenderer(2).Enabled()) << "an empty slot's face is hidden";
    EXPECT_FALSE(FaceRenderer(3).Enabled());

    // The press is queued without a release, so Action4 stays held through all the frames up to
    // beat 2. Only padA is touched, and player 1's face must keep its full size.
    host.Queue(
        [this] { engine::SyntheticInput(host.GetInput()).Button(*padA, ControllerButton::Action4, true); });
    AdvanceTo(2);
    EXPECT_EQ(Face(0).GetTransform().LocalScale(), engine::Vec3(0.9f)) << "squeezed while held";
    EXPECT_EQ(Face(1).GetTransform().LocalScale(), engine::Vec3(1));
    host.Queue(
        [this] { engine::SyntheticInput(host.GetInput()).Button(*padA, ControllerButton::Action4, false); });
    AdvanceTo(2.5f);
    EXPECT_EQ(Face(0).GetTransform().LocalScale(), engine::Vec3(1));

    // Fury is set once on the shared status manager, not per player, so both occupied slots must
    // show it and the two empty ones must not.
    PlayerStatusManager::Instance()->SetFury(1);
    AdvanceTo(3);
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(Face(slot).backgroundAnimator->GetBool("Fury"), slot < 2) << "slot " << slot;
    EXPECT_EQ(Face(0).backgroundAnimator->CurrentStateInfo().name, "Fury");
    Shot("fury");
    // Calls the effect directly, since no press can lead to a judgement for a slot without a
    // player.
    faces->ValidationEffect(2, TickValidation::Miss);
    host.StepFrame();
    EXPECT_EQ(FaceRenderer(2).color, engine::Color::White()) << "an empty slot does not react";
    EXPECT_EQ(Face(2).shaker->strength, 0);
    PlayerStatusManager::Instance()->SetFury(0.5f);
    AdvanceTo(4);
    EXPECT_FALSE(Face(0).backgroundAnimator->GetBool("Fury"));
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 0);
}

TEST_F(MultiplayerTest, WithoutMultiplayerTheFacesAreOff) {
    // Has to come before BuildLevel, as the faces are built with the level. Both players stay in
    // the roster, so the flag alone turns the faces off.
    Data().Multiplayer.Activated = false;
    BuildLevel(Sheet({8}));
    EXPECT_FALSE(faces->GetObject().ActiveSelf());
    EXPECT_EQ(MultiplayerFaces::Current(), nullptr);
}

// Every character has its face; a value outside the seventeen changes nothing.
TEST_F(MultiplayerTest, EveryCharacterHasItsFace) {
    BuildLevel(Sheet({8}));
    MultiplayerStatus& status = Face(0);
    for (int style = 0; style < kCharacterStyleCount; ++style) {
        status.SetStyle(style);
        ASSERT_NE(FaceRenderer(0).sprite, std::nullopt) << style;
        EXPECT_EQ(
            FaceRenderer(0).sprite->name,
            std::string("multiplayer/face_") + CharacterSprite::FaceName(static_cast<CharacterStyle>(style)));
        if (std::getenv("QUOR_MULTIPLAYER_SHOTS")) {
            // The gallery: four faces at a time.
            for (int slot = 0; slot < 4; ++slot) {
                // Integer division finds the first style of the group: style 5 gives 4, so the
                // slots show 4 to 7. For the last style, 16, slots 1 to 3 ask for 17 to 19, which
                // are out of range, and keep the faces 13 to 15 from the group before.
                Face(slot).SetStyle(style / 4 * 4 + slot);
                // Slots 2 and 3 have no player and are hidden, so the gallery switches their
                // renderers on itself.
                FaceRenderer(slot).SetEnabled(true);
            }
            // Saves after styles 3, 7, 11 and 15, and once more for the incomplete last group.
            if (style % 4 == 3 || style == kCharacterStyleCount - 1)
                Shot("faces_" + std::to_string(style / 4));
        }
    }
    // 17 and -1 lie just outside either end of the valid range 0 to 16, so the face of style 3
    // must remain.
    status.SetStyle(3);
    status.SetStyle(17);
    status.SetStyle(-1);
    EXPECT_EQ(FaceRenderer(0).sprite->name, "multiplayer/face_frog");
}

}  // namespace
