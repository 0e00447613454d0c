#pragma once
// A fresh input fed through synthesised SDL events, one frame at a time.

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/synthetic_input.h"

struct InputTest : ::testing::Test {
    engine::Input input;
    engine::SyntheticInput feed{input};

    InputTest() {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        input.SetScreenSize(540, 960);
        input.BeginFrame();
    }
    ~InputTest() override { engine::Log::SetEcho(true); }

    void NextFrame() { input.BeginFrame(); }
};
