#pragma once
// One tile of the triangle mosaic: an equilateral triangle an eighth of the view high, coloured once, when
// it starts, by blending the mosaic's main colour with the colouring circles that reach it.
//
// Its material colour's alpha ("color.a" of the material) carries the fades: a tile with an appear delay
// fades in after it; End() fades it out.

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class MeshRenderer;
}

class BackgroundTriangle : public engine::Component {
public:
    static constexpr int LinesCount = 8;  // tiles in a column
    static constexpr float FadeSeconds = 0.5f;

    engine::Ref<engine::MeshRenderer> renderer;
    std::optional<float> AppearDelay;  // seconds; only for tiles that fade in
    bool UpsideDown = false;           // turned by 180 degrees
    engine::Vec2 Position{0};          // centre in the mosaic frame

    // h: the view's height over LinesCount.
    static float TriangleHeight();
    // s: the side of an equilateral triangle of height h.
    static float TriangleSize();

    // The tile material's "_Color".
    void SetMeshColor(engine::Color color);

    void ColorMe();
    // The weighted mean of the colours (all four channels); none for an empty table.
    static std::optional<engine::Color> ColorMix(const std::vector<std::pair<engine::Color, float>>& weights);
    // (e^(k x) - 1) / (e^k - 1): 0 at x = 0, 1 at x = 1.
    static float ExponentialWeight(float x, float k = 2);
    // A grey offset (j, j, j, 0) with j drawn from [-range, range].
    static engine::Color ColorRandomizator(float range = 0.02f);

    // Fades the tile out after `delay` seconds plus a short random wait.
    void End(float delay);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
