// A challenge level compiles every image-effect shader while its scene is built, so that no effect's first
// frame stalls on a compile mid-song; other modes compile none of them.

#include <memory>

#include "effects/special/post/post_process_special_effects.h"
#include "effects/special/scheduler_fixture.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_device.h"
#include "engine/render/material.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/shader.h"

namespace special_testing {
namespace {

class ShaderPreloadTest : public SchedulerTest {
protected:
    static void SetUpTestSuite() {
        // One headless device serves the whole test program: another suite may have made it already.
        if (!engine::GraphicsDevice::Current()) device = engine::GraphicsDevice::CreateHeadless();
    }
    void SetUp() override {
        SchedulerTest::SetUp();
        ASSERT_NE(engine::GraphicsDevice::Current(), nullptr) << "no headless OpenGL ES 3 context";
        engine->screen = {64, 64, {0, 0, 64, 64}};
        // Nothing compiled yet.
        engine::Shaders::Clear();
        engine::DefaultMaterials::Reset();
    }

    static inline std::unique_ptr<engine::GraphicsDevice> device;
};

TEST_F(ShaderPreloadTest, AChallengeLevelCompilesTheEffectsShadersBeforeTheSong) {
    MakeScheduler();
    auto& camera = engine->CreateObject("Zidezor Camera").AddComponent<engine::Camera>();
    camera.orthographic = true;
    engine->Frame(1.f / 60);
    engine::RenderPipeline pipeline;
    pipeline.Render(64, 64);

    const int compiled = engine::Shaders::CompileCount();
    std::shared_ptr<SpecialEffectBase> effects[] = {
        std::make_shared<SunshaftsSpecialEffect>(5.f),
        std::make_shared<BlurSpecialEffect>(3.f),
        std::make_shared<NoiseSpecialEffect>(0.5f, 0.6f),
        std::make_shared<VortexSpecialEffect>(engine::Vec2{0.5f}, 90.f),
        std::make_shared<GlitchSpecialEffect>(GlitchSpecialEffect::GlitchParameters(0.1f, 1, 0.1f, 1)),
        std::make_shared<PixelateSpecialEffect>(8.f),
        std::make_shared<DemakeSpecialEffect>(DemakeSpecialEffect::DemakeEffect::QUOR)};
    for (auto& effect : effects) {
        effect->InitEffect();
        effect->UpdateEffect();
    }
    pipeline.Render(64, 64);
    EXPECT_EQ(engine::Shaders::CompileCount(), compiled) << "an effect's first frame compiled a shader";
}

TEST_F(ShaderPreloadTest, OtherModesLeaveThemAlone) {
    DataManager::Instance().CurrentGameMode = DataManager::GameMode::Arcade;
    const int compiled = engine::Shaders::CompileCount();
    MakeScheduler();
    engine->Frame(1.f / 60);
    EXPECT_EQ(engine::Shaders::CompileCount(), compiled);
}

}  // namespace
}  // namespace special_testing
