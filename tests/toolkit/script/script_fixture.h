#pragma once
// A traced script for the sequencer tests: every action writes its Begin, Update(progress) and End into one
// trace, and an open-ended action can end itself after a given time.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "toolkit/script/kscript_ehanced.h"
#include "toolkit/script/kscript_manager.h"
#include "toolkit/script/song_time_source.h"
#include "toolkit/script/transition_state.h"

namespace script_test {

using KestradToolbox::KScript;

struct Trace {
    std::vector<std::string> lines;
    // What happened since the last call, space separated.
    std::string Take() {
        std::string text;
        for (const auto& line : lines) text += (text.empty() ? "" : " ") + line;
        lines.clear();
        return text;
    }
};

class Step : public KScript::KScriptAction {
public:
    Step(Trace& trace_, std::string id_, std::optional<float> duration, std::optional<float> endAfter_)
        : trace(trace_), id(std::move(id_)), endAfter(endAfter_) {
        SetDuration(duration);
    }
    void Begin() override { trace.lines.push_back(id + ".Begin"); }
    void Update(float progress) override {
        trace.lines.push_back(fmt::format("{}.Update({:g})", id, progress));
        if (endAfter && timeElapsed >= *endAfter) GoToEnd();
    }
    void End() override { trace.lines.push_back(id + ".End"); }

    Trace& trace;
    std::string id;
    std::optional<float> endAfter;  // an open-ended step ends itself once it has run this long
};

class Probe : public KestradToolbox::KScriptEhanced<Probe> {
public:
    Probe(Passkey key, Trace& trace_) : KScriptEhanced(key), trace(trace_) {}

    // A step of that length (none: open-ended, ending itself after `endAfter`).
    Probe& Act(std::string id, std::optional<float> duration, std::optional<float> endAfter = std::nullopt) {
        Add<Step>(trace, std::move(id), duration, endAfter);
        return *this;
    }
    // A parallel block, one builder per branch.
    Probe& Block(std::vector<std::function<void(Probe&)>> branches) {
        StartMultiActionFlow();
        for (auto& build : branches) {
            NextMultiActionFlow();
            build(*this);
        }
        EndMultiActionFlow();
        return *this;
    }
    using KScript::AddAction;
    using KScript::StartMultiActionFlow;

    Trace& trace;
};

// The song clock and the scene loader as the toolkit sees them.
class FakeSong : public engine::Component, public KestradToolbox::SongTimeSource {
public:
    float CurrentBeat() const override { return beat; }
    void SetCurrentBeat(float b) override { beat = b; }
    bool IsPlaying() const override { return true; }
    float beat = 0;
};

class FakeLoader : public engine::Component, public KestradToolbox::TransitionState {
public:
    bool IsInTransition() const override { return inTransition; }
    bool inTransition = true;
};

struct ScriptTest : ::testing::Test {
    engine::Engine engine;
    Trace trace;

    void SetUp() override {
        engine::Log::SetEcho(false);
        engine.time.maximumDeltaTime = 100;
    }
    void TearDown() override { engine::Log::SetEcho(true); }

    Probe& NewProbe() { return Probe::New(trace); }
    // Plays the script at clock time t and returns what its actions did.
    std::string At(KestradToolbox::ActionScript& script, float t) {
        script.ExecTime(t);
        return trace.Take();
    }
    int Errors() const { return engine::Log::Count(engine::LogLevel::Error); }
    int Warnings() const { return engine::Log::Count(engine::LogLevel::Warning); }
    KestradToolbox::KScriptManager& Clock() { return KestradToolbox::KScriptManager::Instance(); }
};

}  // namespace script_test
