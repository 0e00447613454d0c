#pragma once
// A scratch data folder, the game's save manager set up as at start-up, and small byte helpers.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/saves/game_save_manager.h"
#include "data/saves/json_game_save_serializer.h"
#include "data/saves/quor_game_save.h"
#include "data/saves/quor_local_preferences.h"
#include "data/saves/system_file_game_save_handler.h"
#include "engine/core/log.h"

namespace saves_test {

using namespace Kestrad::Saves;
using Language = KestradToolbox::Text::Glob::Language;
using Manager = GameSaveManager<QuorGameSave, QuorGameSaveSummary, QuorLocalPreferences>;
namespace fs = std::filesystem;

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "quor-saves-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const fs::path& Path() const { return path_; }
    fs::path operator/(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string AsText(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

inline Bytes AsBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

inline void SetGameVersion(std::uint16_t major, std::uint16_t minor, std::uint16_t patch) {
    Kestrad::KestradEngine::SetGameVersion(MakeVersion(major, minor, patch));
}

// A blob as the game writes it: version 1.2.18, the length, the text.
inline std::string Blob(std::string_view json,
                        std::string_view version = std::string_view("\x01\x00\x02\x00\x12\x00", 6)) {
    std::string blob(version);
    const auto n = static_cast<std::uint32_t>(json.size());
    for (int shift = 0; shift < 32; shift += 8) blob.push_back(static_cast<char>((n >> shift) & 0xff));
    return blob + std::string(json);
}

// The manager as the global state sets it up, storing into `folder`.
inline void SetUpManager(Manager& manager, const fs::path& folder) {
    manager.Current = std::make_shared<QuorGameSave>();
    manager.LocalPreferences = std::make_shared<QuorLocalPreferences>();
    manager.RegisterSerializer<QuorGameSave>(std::make_unique<JsonGameSaveSerializer<QuorGameSave>>());
    manager.RegisterSerializer<QuorGameSaveSummary>(
        std::make_unique<JsonGameSaveSerializer<QuorGameSaveSummary>>());
    manager.RegisterSerializer<QuorLocalPreferences>(
        std::make_unique<JsonGameSaveSerializer<QuorLocalPreferences>>());
    manager.Handler = std::make_unique<SystemFileGameSaveHandler>(folder);
}

// Every test starts in English with an empty, silent log and a set-up manager on a scratch folder.
struct SaveTest : ::testing::Test {
    TempFolder folder;
    Manager manager;
    void SetUp() override {
        SetGameVersion(1, 2, 18);
        KestradToolbox::Text::Glob::DefaultLanguage = Language::English;
        engine::Log::Clear();
        engine::Log::SetEcho(false);
        SetUpManager(manager, folder.Path());
    }
    void TearDown() override {
        engine::Log::SetEcho(true);
        KestradToolbox::Text::Glob::DefaultLanguage = Language::English;
    }
};

// The message of what `body` throws, "" when it throws nothing.
template <typename E, typename F>
std::string MessageOf(F&& body) {
    try {
        body();
    } catch (const E& error) {
        return error.what();
    }
    return "";
}

}  // namespace saves_test
