#pragma once
// A song clock on a silent clip at 60 bpm (one beat a second, so beats are exact clip positions) and the
// effect scheduler, in challenge mode. The song is held still: each frame reads the beat the test places.
// Probe effects write every call they receive into one journal, so a test sees the order of the calls
// across effects.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/state/data_manager.h"
#include "data/state/game_startup.h"
#include "effects/special/special_effect_manager.h"
#include "engine/assets/test_files.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "gameplay/clock/rhythm_manager.h"

namespace special_testing {

using Journal = std::vector<std::string>;

// An effect that notes its calls as "<name> <step>"; it can be told to throw in one step.
class Probe : public SpecialEffectBase {
public:
    Probe(std::string name, Journal& journal, std::optional<float> start = std::nullopt,
          std::optional<float> end = std::nullopt)
        : name_(std::move(name)), journal_(&journal) {
        StartBeat = start;
        EndBeat = end;
    }

    std::string_view Name() const override { return name_; }
    void StartEffect() override { Note("start"); }
    void UpdateEffect() override {
        Note("update");
        lastProgress = Progress();
    }
    void StopEffect() override { Note("stop"); }
    void PauseEffect() override { Note("pause"); }
    void UnpauseEffect() override { Note("unpause"); }

    std::string throwIn;  // the step that throws, if any
    float lastProgress = 0;

    using SpecialEffectBase::Blend;
    using SpecialEffectBase::Wave;

private:
    void Note(const std::string& step) {
        journal_->push_back(name_ + " " + step);
        if (step == throwIn) throw std::runtime_error("broken " + step);
    }

    std::string name_;
    Journal* journal_;
};

class SchedulerTest : public ::testing::Test {
protected:
    static constexpr int kRate = 1000;

    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        GameStartup::Shutdown();
        engine = std::make_unique<engine::Engine>();
        DataManager::Instance().CurrentGameMode = DataManager::GameMode::Challenge;
        SpecialEffectManager::SpecialEffects.reset();
    }
    void TearDown() override {
        engine.reset();
        SpecialEffectManager::SpecialEffects.reset();
        GameStartup::Shutdown();
        engine::Log::SetEcho(true);
    }

    // The song object with a clip of `seconds` (none for 0) at `bpm`.
    RhythmManager& MakeClock(double seconds = 600, float bpm = 60) {
        auto& song = engine->CreateObject("Song");
        auto& source = song.AddComponent<engine::AudioSource>();
        if (seconds > 0)
            source.SetClip(std::make_shared<engine::AudioClip>(
                "song", 1, kRate, std::vector<int16_t>(static_cast<size_t>(seconds * kRate))));
        clock = &song.AddComponent<RhythmManager>();
        clock->bpm = bpm;
        return *clock;
    }
    SpecialEffectManager& MakeScheduler() {
        scheduler = &engine->CreateObject("Effects").AddComponent<SpecialEffectManager>();
        return *scheduler;
    }

    std::shared_ptr<Probe> Add(std::string name, std::optional<float> start = std::nullopt,
                               std::optional<float> end = std::nullopt) {
        auto probe = std::make_shared<Probe>(std::move(name), journal, start, end);
        if (!SpecialEffectManager::SpecialEffects) SpecialEffectManager::SpecialEffects.emplace();
        SpecialEffectManager::SpecialEffects->push_back(probe);
        return probe;
    }

    // One frame at that beat; the journal entries it made.
    Journal At(float beat) {
        journal.clear();
        clock->SetCurrentBeat(beat);
        engine->Frame(1.f / 60);
        return journal;
    }
    // Destroys the scheduler's object now, as leaving the level scene does; the journal entries it made.
    Journal LeaveLevel() {
        journal.clear();
        engine->DestroyImmediate(scheduler->GetObject());
        scheduler = nullptr;
        return journal;
    }

    testing_files::TempFolder folder;
    testing_files::ScopedEnv dataDir{"QUOR_DATA_DIR", (folder / "user").string()};
    std::unique_ptr<engine::Engine> engine;
    RhythmManager* clock = nullptr;
    SpecialEffectManager* scheduler = nullptr;
    Journal journal;
};

}  // namespace special_testing
