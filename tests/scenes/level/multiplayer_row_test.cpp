// The level scene as the game plays it carries the faces of local multiplayer: a row that shows only while
// players have joined, with a face for each occupied slot.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/game.h"
#include "data/state/data_manager.h"
#include "driver.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/host/scripted_host.h"
#include "engine/input/input.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/multiplayer/multiplayer_status.h"
#include "gameplay/multiplayer/multiplayer_status_manager.h"

namespace {

// Boots the game on a scripted host with a throwaway data folder for each test. The roster lives
// in the DataManager singleton, which outlasts the fixture, so what a test puts there has to be
// cleared by hand.
class MultiplayerRowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the folder name keeps test processes running at the same time out of
        // each other's data.
        data_ =
            std::filesystem::temp_directory_path() / ("quor-multiplayer-row-" + std::to_string(::getpid()));
        std::filesystem::create_directories(data_);
        engine::HostSettings settings;
        settings.dataFolder = data_;
        host_ = std::make_unique<engine::ScriptedHost>(settings);
        // A failure here leaves SetUp at once, yet gtest still calls TearDown. That is why
        // installed_ is set only after Install: without it, TearDown would shut down a game that
        // was never installed.
        ASSERT_TRUE(host_->Open()) << "no headless OpenGL ES 3 context";
        quor::Game::Install(*host_);
        installed_ = true;
        driver_ = std::make_unique<drive::Driver>(*host_, out_);
    }
    void TearDown() override {
        // Clears the roster while the host still exists, since a slot may hold a pointer to a
        // controller of the host's input. It also keeps joined players from leaking into the next
        // test.
        DataManager::Instance().Multiplayer = MultiplayerData();
        driver_.reset();
        if (installed_) quor::Game::Shutdown();
        host_.reset();
        std::filesystem::remove_all(data_);
    }

    void Run(const std::string& script) {
        std::ostringstream err;
        ASSERT_TRUE(driver_->Run(drive::ParseScript(script), err)) << err.str();
    }

    // A face counts as shown only if the named object exists below the status, has an enabled
    // renderer, and the status is active in the hierarchy.
    static bool FaceShown(const MultiplayerStatus& status) {
        const engine::Object* face = status.GetObject().FindDescendant(MultiplayerStatus::FaceObjectName);
        const auto* renderer = face ? face->GetComponent<engine::SpriteRenderer>() : nullptr;
        return renderer && renderer->Enabled() && status.GetObject().ActiveInHierarchy();
    }

    std::filesystem::path data_;
    std::unique_ptr<engine::ScriptedHost> host_;
    bool installed_ = false;
    std::ostringstream out_;
    std::unique_ptr<drive::Driver> driver_;
};

TEST_F(MultiplayerRowTest, TheRowShowsAFaceForEachPlayerWhoHasJoined) {
    // Slots 0 and 2 are filled with a gap between them, so a row that packed its faces to the left
    // would fail. The roster is complete before the level is loaded.
    MultiplayerData& roster = DataManager::Instance().Multiplayer;
    roster.Activated = true;
    roster.players[0].emplace(&host_->GetInput().AttachVirtualController("Pad A"), CharacterStyle::Panda);
    roster.players[2].emplace(nullptr, CharacterStyle::Fox);  // the keyboard player
    Run("level 3 normal arcade\nwait 1\n");

    const MultiplayerStatusManager* row = MultiplayerStatusManager::Instance();
    ASSERT_NE(row, nullptr) << "the level has no multiplayer row";
    EXPECT_TRUE(row->GetObject().ActiveInHierarchy());
    // An assertion rather than an expectation, because the loop below indexes four entries.
    ASSERT_EQ(row->Players().size(), 4u);
    const bool expected[] = {true, false, true, false};
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(FaceShown(*row->Players()[static_cast<size_t>(slot)]), expected[slot]) << "slot " << slot;

    if (const char* shots = std::getenv("QUOR_MULTIPLAYER_SHOTS")) {  // a folder to look at the picture in
        Run("draw on\nwait 0.1\n");
        engine::Screenshot::Save(std::filesystem::path(shots) / "level_row.png");
    }
}

TEST_F(MultiplayerRowTest, AloneThePlayerSeesNoRow) {
    Run("level 3 normal arcade\nwait 1\n");
    const MultiplayerStatusManager* row = MultiplayerStatusManager::Instance();
    // Either outcome passes: no manager at all, or one whose object is inactive.
    EXPECT_TRUE(row == nullptr || !row->GetObject().ActiveInHierarchy());
}

}  // namespace
