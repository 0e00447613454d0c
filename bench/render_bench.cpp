// Drawing cost of many sprites of one atlas: the frame must stay within a few draw calls.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_device.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/render_stats.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace {

using namespace engine;

void SpritesOfOneAtlas(benchmark::State& state) {
    // Declared before the engine, the pipeline and the sheet, the device is destroyed after them,
    // so its context still exists while they are torn down.
    auto device = GraphicsDevice::CreateHeadless();
    if (!device) {
        state.SkipWithError("no OpenGL ES 3 context");
        return;
    }
    Engine engine;
    engine.screen = {540, 960, {0, 0, 540, 960}};
    RenderPipeline pipeline;
    // A 64 x 64 sheet of sixteen 16 x 16 sprites.
    Image pixels(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) pixels.SetPixel(x, y, Color(x / 64.f, y / 64.f, 0.5f, 1));
    auto sheet = Texture::FromImage(pixels, "sheet");
    std::vector<Sprite> sprites;
    for (int i = 0; i < 16; ++i) {
        Sprite s = Sprite::Whole(*sheet, 16);
        // Each sprite is the whole sheet cut down to one cell: i = 5 gives column 1, row 1, so its
        // rect starts at (16, 16). All sixteen keep the same texture, which is what lets them
        // share draw calls.
        s.rect = {static_cast<float>(i % 4 * 16), static_cast<float>(i / 4 * 16), 16, 16};
        sprites.push_back(s);
    }
    Camera& camera = engine.CreateObject("Camera").AddComponent<Camera>();
    camera.orthographic = true;
    camera.GetTransform().SetPosition({0, 0, -10});
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Object& object = engine.CreateObject("Sprite");
        object.GetTransform().SetPosition({engine.random.Range(-2.5f, 2.5f), engine.random.Range(-5.f, 5.f),
                                           engine.random.Range(-1.f, 1.f)});
        auto& renderer = object.AddComponent<SpriteRenderer>(sprites[static_cast<size_t>(i % 16)]);
        // With random orders and depths, the order of creation says nothing about the order of
        // drawing.
        renderer.sortingOrder = engine.random.Range(0, 10);
    }
    // The engine steps once outside the timed loop, so the loop measures Render alone, on a scene
    // that stays the same.
    engine.Frame(1.f / 60);
    for (auto _ : state) {
        pipeline.Render(540, 960);
        benchmark::DoNotOptimize(RenderStats::LastFrame().drawCalls);
    }
    // These are the figures of the loop's last Render. Above 3 draw calls the benchmark ends as an
    // error, however fast it ran.
    const RenderStats& stats = RenderStats::LastFrame();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["items"] = stats.items;
    if (stats.drawCalls > 3) state.SkipWithError("more than 3 draw calls for one atlas and one material");
}
BENCHMARK(SpritesOfOneAtlas)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
