#pragma once
// A scratch game for the catalogue and bundle tests: packaged content, a user folder and a bundle cache in
// a temporary folder, an engine whose frames poll the web requests, and small real bundles.

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "data/songs/asset_bundles_helper.h"
#include "data/songs/backend_client.h"
#include "data/songs/songs_database.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/bundle_cache.h"
#include "engine/assets/test_files.h"
#include "engine/core/engine.h"
#include "engine/net/web_request.h"

namespace songs_testing {

using testing_files::Entries;
using testing_files::TempFolder;
namespace fs = std::filesystem;

// A mono 16-bit WAV of `frames` samples at 8 kHz: the decoder reads it whatever the asset's extension, and
// the clip's length tells which asset was chosen.
inline std::string Wav(int frames) {
    std::string wav;
    const auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    const std::uint32_t data = static_cast<std::uint32_t>(frames) * 2;
    wav += "RIFF";
    put(36 + data, 4);
    wav += "WAVEfmt ";
    put(16, 4);
    put(1, 2);         // PCM
    put(1, 2);         // mono
    put(8000, 4);      // samples a second
    put(8000 * 2, 4);  // bytes a second
    put(2, 2);
    put(16, 2);
    wav += "data";
    put(data, 4);
    for (int i = 0; i < frames; ++i) put(static_cast<std::uint32_t>((i * 300) & 0xffff), 2);
    return wav;
}

inline std::string SheetText(std::string_view id, std::string_view title = "A Song") {
    return std::string(title) + "\n@" + std::string(id) + "\nOffset 0.5\nBpm 120\n# Easy (4)\n1 BL\n2 TR 1\n";
}

// The usual bundle of a song: its sheet and its audio in a folder of the archive.
inline Entries SongEntries(const std::string& id, int frames = 800) {
    return {{"songs/" + id + "/" + id + ".sheet.txt", SheetText(id)},
            {"songs/" + id + "/" + id + ".ogg", Wav(frames)}};
}

inline const char* kHash = "00112233445566778899aabbccddeeff";

struct SongsTest : ::testing::Test {
    TempFolder folder;
    fs::path content = folder / "content";
    fs::path cache = folder / "user" / "download-cache";
    testing_files::ScopedEnv contentDir{"QUOR_CONTENT_DIR", content.string()};
    testing_files::ScopedEnv dataDir{"QUOR_DATA_DIR", (folder / "user").string()};
    testing_files::ScopedEnv backendUrl{"QUOR_BACKEND_URL", std::nullopt};
    std::unique_ptr<engine::Engine> engine;
    engine::Component* owner = nullptr;

    void SetUp() override {
        engine::Log::Clear();
        SongsDatabase::Reset();
        BackendClient::Reset();
        BackendClient::stallTimeoutSeconds = 5;
        engine::BundleCache::Reset();
        ASSERT_TRUE(engine::BundleCache::SetCurrentCacheForWriting(cache));
        engine = std::make_unique<engine::Engine>();
        engine::WebRequests::InstallIn(*engine);
        owner = &engine->CreateObject("Owner").AddComponent<engine::Component>();
    }
    void TearDown() override {
        engine.reset();
        engine::WebRequests::AbortAll();
        engine::AssetBundle::UnloadAll();
        engine::BundleCache::Reset();
        SongsDatabase::Reset();
        BackendClient::Reset();
        BackendClient::stallTimeoutSeconds = 15;
    }

    // The packaged song list: each song {id, albums}; every song gets a hash in "crc".
    void WriteCatalogue(const std::vector<std::pair<std::string, std::vector<std::string>>>& songs) {
        nlohmann::json list = nlohmann::json::array();
        nlohmann::json crc = nlohmann::json::object();
        for (const auto& [id, albums] : songs) {
            list.push_back(
                {{"Id", id}, {"Title", "Title of " + id}, {"Artist", "Artist"}, {"Albums", albums}});
            crc["song-" + id] = kHash;
        }
        testing_files::WriteFile(content / "resources" / "songs.json", list.dump());
        testing_files::WriteFile(content / "resources" / "crc.json", crc.dump());
    }
    void WriteShippedBundle(const std::string& id, const Entries& entries) {
        testing_files::WriteArchive(content / "bundles" / ("song-" + id), entries);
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
    // Runs the song's load to its end on a component of the scene.
    bool Load(const std::shared_ptr<Song>& song, double seconds = 20) {
        auto done = std::make_shared<bool>(false);
        owner->StartRoutine([](std::shared_ptr<Song> s, std::shared_ptr<bool> flag) -> engine::Routine {
            co_await s->LoadBundleToMemory();
            *flag = true;
        }(song, done));
        return RunUntil([&] { return *done; }, seconds);
    }
};

}  // namespace songs_testing
