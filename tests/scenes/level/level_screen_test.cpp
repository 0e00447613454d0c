// The level scene as the game plays it on the scripted host: the level is drawn into its low-resolution
// texture and shown scaled up, square texel by square texel, in the game view; and once the level has
// loaded, no shader compiles, whatever the level draws until the player's death.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/game.h"
#include "driver.h"
#include "effects/image/zidezor_manager.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/host/scripted_host.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace {

class LevelScreenTest : public ::testing::Test {
protected:
    void Open(int width, int height) {
        static int runs = 0;
        data_ = std::filesystem::temp_directory_path() /
                ("quor-level-screen-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
        std::filesystem::create_directories(data_);
        engine::HostSettings settings;
        settings.width = width;
        settings.height = height;
        settings.dataFolder = data_;
        out_.str("");
        host_ = std::make_unique<engine::ScriptedHost>(settings);
        ASSERT_TRUE(host_->Open()) << "no headless OpenGL ES 3 context";
        quor::Game::Install(*host_);
        installed_ = true;
        driver_ = std::make_unique<drive::Driver>(*host_, out_);
    }

    void Run(const std::string& script) {
        std::ostringstream err;
        ASSERT_TRUE(driver_->Run(drive::ParseScript(script), err))
            << err.str() << "on scene " << host_->GetEngine().ActiveScene().Name();
    }

    // Ends the game and its host; a test playing several runs closes each before the next.
    void Close() {
        driver_.reset();
        if (installed_) quor::Game::Shutdown();
        installed_ = false;
        host_.reset();
        if (!data_.empty()) std::filesystem::remove_all(data_);
        data_.clear();
    }
    void TearDown() override { Close(); }

    static engine::Camera* CameraNamed(const std::string& name) {
        for (engine::Camera* camera : engine::Camera::All())
            if (camera->GetObject().name == name) return camera;
        return nullptr;
    }

    // Of the n-by-n squares tiling `view` (screen pixels, origin bottom left) from its bottom-left corner,
    // those not of one colour; `share` of the view's height is looked at, from its bottom.
    static int MixedSquares(const engine::Image& screen, engine::PixelRect view, int n, float share) {
        const auto pixel = [&](int x, int yUp) {
            std::uint32_t rgba;
            const size_t row = static_cast<size_t>(screen.height - 1 - yUp);
            std::memcpy(&rgba, &screen.pixels[(row * screen.width + x) * 4], 4);
            return rgba;
        };
        int mixed = 0;
        for (int y = view.y; y + n <= view.y + static_cast<int>(view.height * share); y += n)
            for (int x = view.x; x + n <= view.x + view.width; x += n) {
                const std::uint32_t first = pixel(x, y);
                bool same = true;
                for (int dy = 0; dy < n && same; ++dy)
                    for (int dx = 0; dx < n && same; ++dx) same = pixel(x + dx, y + dy) == first;
                mixed += same ? 0 : 1;
            }
        return mixed;
    }

    std::filesystem::path data_;
    std::unique_ptr<engine::ScriptedHost> host_;
    bool installed_ = false;
    std::ostringstream out_;
    std::unique_ptr<drive::Driver> driver_;
};

// Below the HUD, which is drawn at the screen's resolution over the top of the view.
constexpr float kBelowHud = 0.7f;

TEST_F(LevelScreenTest, TheGameViewShowsTheLowResolutionPictureInSquaresOfWholePixels) {
    const struct { int width, height, texel; } screens[] = {{540, 960, 2}, {1080, 2340, 4}, {960, 540, 2}};
    for (const auto& [width, height, texel] : screens) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Open(width, height);
        Run("level 14 normal arcade\nbot 0\nuntil beat 6\ndraw on\nwait 0.05\n");

        const ZidezorManager* manager = ZidezorManager::Instance();
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(manager->CameraTexture(), nullptr);
        EXPECT_EQ(manager->CameraTexture()->Width(), 480);
        EXPECT_EQ(manager->CameraTexture()->Height(), 270);
        const engine::Camera* level = CameraNamed("Zidezor Camera");
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->targetTexture.Get(), manager->CameraTexture());

        const engine::Camera* screen = CameraNamed("Level Screen Camera");
        ASSERT_NE(screen, nullptr);
        const engine::PixelRect view = screen->GetPixelRect();
        EXPECT_EQ(view.width, width) << "the game view spans the screen's width";
        const engine::Image shown = engine::RenderPipeline::Current()->ReadScreen();
        ASSERT_EQ(shown.width, width);
        // Each texel fills a square of texel by texel pixels; squares twice as wide hold the picture's
        // detail.
        EXPECT_EQ(MixedSquares(shown, view, texel, kBelowHud), 0);
        EXPECT_GT(MixedSquares(shown, view, texel * 2, kBelowHud), 100) << "the picture shows no detail";
        Close();
    }
}

TEST_F(LevelScreenTest, TurningTheScreenKeepsSquareTexels) {
    Open(1080, 1920);
    Run("level 14 normal arcade\nbot 0\nuntil beat 6\n");
    ASSERT_NE(ZidezorManager::Instance(), nullptr);
    const engine::RenderTexture* before = ZidezorManager::Instance()->CameraTexture();
    host_->Resize(1920, 1080);
    Run("draw on\nwait 0.05\n");

    // The game view is 1920 by 648 now: 480 by 162 texels of the rebuilt texture, each 4 by 4 pixels.
    const engine::RenderTexture* after = ZidezorManager::Instance()->CameraTexture();
    EXPECT_NE(after, before);
    ASSERT_NE(CameraNamed("Main Camera"), nullptr);
    EXPECT_EQ(CameraNamed("Main Camera")->targetTexture.Get(), after) << "the world camera follows";
    ASSERT_NE(CameraNamed("Level Screen Camera"), nullptr);
    const engine::PixelRect view = CameraNamed("Level Screen Camera")->GetPixelRect();
    EXPECT_EQ(view.width, 1920);
    EXPECT_EQ(view.height, 648);
    const engine::Image shown = engine::RenderPipeline::Current()->ReadScreen();
    EXPECT_EQ(MixedSquares(shown, view, 4, kBelowHud), 0);
    EXPECT_GT(MixedSquares(shown, view, 8, kBelowHud), 100);
}

TEST_F(LevelScreenTest, NoShaderCompilesOnceTheLevelHasLoaded) {
    for (const char* mode : {"arcade", "challenge"}) {
        SCOPED_TRACE(mode);
        // A new host has a new graphics context, on which nothing is compiled yet.
        Open(270, 480);
        Run(std::string("level 14 normal ") + mode + "\n");
        const int compiled = engine::Shaders::CompileCount();
        // The fight and its effects, then the player's death and the game-over screen.
        Run("bot 0\ndraw on\nuntil beat 16\nbot off\ndraw off\nwait 25\ndraw on\nwait 2\n");
        EXPECT_EQ(engine::Shaders::CompileCount(), compiled);
        Run("state\n");
        EXPECT_NE(out_.str().find("\"dead\":true"), std::string::npos) << "the player did not die";
        Close();
    }
}

}  // namespace
