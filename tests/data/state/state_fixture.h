#pragma once
// A fresh game in a scratch user folder: an engine whose frames poll the web requests, the game's
// start-up installed, a fixed system language and no backend named, and a restart that tears the run
// down and starts again in the same process.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "data/state/data_manager.h"
#include "data/state/game_startup.h"
#include "engine/assets/test_files.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/net/web_request.h"
#include "toolkit/text/glob.h"

namespace state_testing {

namespace fs = std::filesystem;
using Language = KestradToolbox::Text::Glob::Language;

struct GameTest : ::testing::Test {
    testing_files::TempFolder folder;
    fs::path user = folder / "user";
    testing_files::ScopedEnv dataDir{"QUOR_DATA_DIR", user.string()};
    testing_files::ScopedEnv contentDir{"QUOR_CONTENT_DIR", (folder / "content").string()};
    testing_files::ScopedEnv backendUrl{"QUOR_BACKEND_URL", std::nullopt};
    // The system language as the platform reads it; Italian has no texts of its own.
    testing_files::ScopedEnv lang{"LANG", "it_IT.UTF-8"};
    testing_files::ScopedEnv language{"LANGUAGE", std::nullopt};
    testing_files::ScopedEnv lcAll{"LC_ALL", std::nullopt};
    std::unique_ptr<engine::Engine> engine;

    void SetUp() override {
        engine::Log::SetEcho(false);
        GameStartup::Shutdown();
        StartEngine();
    }
    void TearDown() override {
        StopEngine();
        GameStartup::Shutdown();
        KestradToolbox::Text::Glob::DefaultLanguage = Language::English;
        engine::Log::SetEcho(true);
    }

    void StartEngine() {
        engine::Log::Clear();
        engine = std::make_unique<engine::Engine>();
        engine::WebRequests::InstallIn(*engine);
        GameStartup::Install(nullptr);
    }
    void StopEngine() {
        engine.reset();
        engine::WebRequests::AbortAll();
    }
    // Quits the game and starts it again in the same process; the user folder stays.
    DataManager& Restart() {
        StopEngine();
        GameStartup::Shutdown();
        KestradToolbox::Text::Glob::DefaultLanguage = Language::English;
        StartEngine();
        return DataManager::Instance();
    }

    fs::path File(const char* name) const { return user / name; }

    static int Count(engine::LogLevel level) { return engine::Log::Count(level); }
    static bool Logged(engine::LogLevel level, std::initializer_list<std::string_view> words) {
        return testing_files::Logged(level, words);
    }

    // Runs frames until `done` holds; false after `seconds` of real time (a guard, not a measure).
    bool RunUntil(const std::function<bool()>& done, double seconds = 20) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine->Frame(1 / 60.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
};

}  // namespace state_testing
