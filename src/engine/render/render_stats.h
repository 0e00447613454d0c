#pragma once
// Counts of the last frame drawn, for benchmarks, tests and the development overlay.

namespace engine {

struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;  // glDraw* calls, one per shader pass of each batch
    int batches = 0;    // runs of transparent items merged into one draw
    int triangles = 0;
    int items = 0;  // transparent items submitted (sprites, quads runs, meshes...)
    int imageEffects = 0;

    // The counts of the frame being drawn / last drawn.
    static RenderStats& Current();
    static const RenderStats& LastFrame();
};

}  // namespace engine
