#pragma once
// A scene fed with synthesised input one frame at a time, as the hosts run it: the input's frame begins,
// the frame's events arrive, the engine steps.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/state/data_manager.h"
#include "engine/assets/haptics.h"
#include "engine/assets/test_files.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/synthetic_input.h"
#include "gameplay/input/actions.h"
#include "gameplay/input/input_game_state.h"
#include "gameplay/input/mobile_game_pad_area.h"

namespace input_testing {

constexpr float kFrame = 1.f / 60;

// Runs a callable in its per-frame step, as a reader of the actions would.
struct Probe : engine::Component {
    std::function<void()> step;
    void Update() override {
        if (step) step();
    }
};

struct InputScene : ::testing::Test {
    engine::Input input;
    engine::SyntheticInput feed{input};
    engine::Engine engine;

    InputScene() {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        input.SetScreenSize(540, 960);
        Actions::CurrentSkinToDisplay = Skin::Mobile;
        MobileGamePadArea::HapticCooldown = 0;
        engine::Haptics::ResetCounts();
        input.BeginFrame();
    }
    ~InputScene() override {
        InputGameState::developmentBuild = false;
        engine::Log::SetEcho(true);
    }

    // One frame; `events` arrive after the input's frame began.
    void Frame(const std::function<void()>& events = {}, float dt = kFrame) {
        input.BeginFrame();
        if (events) events();
        engine.Frame(dt);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    // The names of the set's actions pressed now, sorted.
    static std::vector<std::string> PressedNames(const engine::InputActionSet& set) {
        std::vector<std::string> names;
        for (const engine::InputAction* action : set.Actions())
            if (action->IsPressed()) names.push_back(action->Name());
        std::ranges::sort(names);
        return names;
    }
    static std::vector<std::string> Sorted(std::vector<std::string> names) {
        std::ranges::sort(names);
        return names;
    }
};

// The global state in a scratch user folder, for the parts that read the machine type, the multiplayer
// roster or the vibration preference. Forgotten at the end of the test.
struct ScratchGameState {
    testing_files::TempFolder folder;
    testing_files::ScopedEnv dataDir{"QUOR_DATA_DIR", (folder / "user").string()};
    testing_files::ScopedEnv backend{"QUOR_BACKEND_URL", std::nullopt};
    DataManager& state = DataManager::Instance();

    ~ScratchGameState() { DataManager::Reset(); }
};

}  // namespace input_testing
