#pragma once
// The real level scene in challenge mode with the effect scheduler, a shaker on a background camera named
// "Main Camera" (as the fight scene has), and a 60 bpm song, so a beat is one second of the clip. Once the
// level runs, the song is held still: each At() places the beat and runs one frame there.

#include <memory>
#include <vector>

#include "effects/special/special_effect_manager.h"
#include "gameplay/level/level_fixture.h"
#include "gameplay/level/level_scene.h"
#include "gameplay/sheet/musicsheet_canvas.h"
#include "toolkit/base/motion_components.h"

namespace playfield_testing {

using KestradToolbox::GameObjectShaker2D;

class PlayfieldEffectsTest : public level_testing::LevelTest {
protected:
    static constexpr float kSpeed = 4;  // the sheet version's beat margin

    void SetUp() override {
        LevelTest::SetUp();
        Engine().RegisterScene(LevelLoader::LevelSceneName, [](engine::Scene& scene) {
            LevelScene::Build(scene);
            scene.CreateObject("Main Camera").AddComponent<GameObjectShaker2D>();
            scene.CreateObject("Special Effects").AddComponent<SpecialEffectManager>();
        });
        Data().CurrentGameMode = DataManager::GameMode::Challenge;
        SpecialEffectManager::SpecialEffects.emplace();
    }
    void TearDown() override {
        SpecialEffectManager::SpecialEffects.reset();
        LevelTest::TearDown();
    }

public:
    // Appends a row to the challenge's effect list.
    template <typename Effect>
    std::shared_ptr<Effect> AddRow(Effect effect, std::optional<float> start, std::optional<float> end) {
        auto row = std::make_shared<Effect>(std::move(effect));
        row->StartBeat = start;
        row->EndBeat = end;
        SpecialEffectManager::SpecialEffects->push_back(row);
        return row;
    }

protected:
    // Starts the level on a song of `seconds` with a few ticks, and holds the song still once it plays.
    void StartHeldLevel(double seconds = 240) {
        WriteSong(level_testing::SheetText(60, {"2 BL", "3 BU", "5 BR", "7 BD"}, kSpeed), seconds);
        StartLevel();
        ASSERT_TRUE(RunUntil([] { return RhythmManager::Instance() && Clock().IsPlaying(); }));
        Clock().Pause();
    }
    // One frame at that beat.
    void At(float beat) {
        Clock().SetCurrentBeat(beat);
        Frame();
    }

    static MusicsheetCanvas& Canvas() { return *MusicsheetCanvas::Instance(); }
    GameObjectShaker2D* BackgroundShaker() { return FindShaker("Main Camera"); }
    GameObjectShaker2D* PlayfieldShaker() { return Canvas().GetObject().GetComponent<GameObjectShaker2D>(); }
    GameObjectShaker2D* FindShaker(const std::string& objectName) {
        for (GameObjectShaker2D* shaker : Engine().FindObjectsOfType<GameObjectShaker2D>())
            if (shaker->GetObject().name == objectName) return shaker;
        return nullptr;
    }
    static int Errors() { return engine::Log::Count(engine::LogLevel::Error); }
};

}  // namespace playfield_testing
