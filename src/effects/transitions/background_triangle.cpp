/*
 * Builds one mosaic tile, colours it and fades it. Start adds the mesh components, takes mesh and
 * material from the parent manager, then colours, optionally hides and fades in, and finally
 * places the tile. Update removes tiles that have left the view on the left, and OnDestroy takes
 * the tile off the manager's books. The order in Start matters: colouring needs the renderer, and
 * hiding must follow colouring.
 */
#include "effects/transitions/background_triangle.h"

#include <cmath>

#include "effects/transitions/background_triangles_effect.h"
#include "effects/transitions/background_triangles_manager.h"
#include "engine/core/engine.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/loader/fade_color_effect.h"
#include "toolkit/base/material_members.h"
#include "toolkit/tempo/tempo.h"

namespace {

// Height of an equilateral triangle divided by its side.
constexpr float kSqrt3Over2 = 0.8660254f;

float Random(float min, float max) {
    return engine::Engine::Current().random.Range(min, max);
}

// Fades a material's alpha from `from` to `to` after `delay` seconds, next to any fade already running.
void FadeAlpha(engine::Material& material, float from, float to, float delay) {
    KestradToolbox::Tempo::Instance().Value(material, "color.a", from, to, BackgroundTriangle::FadeSeconds,
                                            KestradToolbox::PowerInvert(2).floatEasing, delay);
}

}  // namespace

float BackgroundTriangle::TriangleHeight() {
    // ey is half the view's height: with ey 5 a tile is 10 / 8 = 1.25 high and about 1.44 wide. It
    // is worked out from the current view at each call.
    return BackgroundTrianglesManager::CurrentView().ey * 2 / LinesCount;
}

float BackgroundTriangle::TriangleSize() {
    return TriangleHeight() / kSqrt3Over2;
}

void BackgroundTriangle::SetMeshColor(engine::Color color) {
    if (renderer) renderer->GetMaterial().SetColor("_Color", color);
}

void BackgroundTriangle::Start() {
    engine::Transform& transform = GetTransform();
    transform.SetLocalScale(engine::Vec3(1.001f));  // neighbours overlap by a hair: no seams
    BackgroundTrianglesManager* manager = GetObject().GetComponentInParent<BackgroundTrianglesManager>();
    auto& filter = GetObject().AddComponent<engine::MeshFilter>();
    auto& meshRenderer = GetObject().AddComponent<engine::MeshRenderer>();
    meshRenderer.sortingLayerName = FadeColorEffect::LayerName;
    if (manager) {
        filter.mesh = manager->TriangleMesh;
        meshRenderer.SetSharedMaterial(manager->TileMaterial);
    }
    // Must be set before ColorMe, because SetMeshColor does nothing without it.
    renderer = meshRenderer;
    ColorMe();
    if (AppearDelay) {
        engine::Material& material = meshRenderer.GetMaterial();
        engine::Color color = material.GetColor();
        // Hidden at once, since the fade only begins after its delay. This comes after ColorMe,
        // which writes all four channels and would undo it.
        color.a = 0;
        material.SetColor(color);
        // The random part staggers the tiles: a delay of 1 starts the fade between 1 and 1.3
        // seconds and ends it by 1.8. The final alpha is 1, whatever the mix gave.
        FadeAlpha(material, 0.f, 1.f, *AppearDelay + Random(0, 0.3f));
    }
    transform.SetLocalPosition({Position.x, Position.y, 0});
    if (UpsideDown) transform.SetLocalEulerAngles(transform.LocalEulerAngles() + engine::Vec3(0, 0, 180));
}

void BackgroundTriangle::Update() {
    BackgroundTrianglesManager* manager = GetObject().GetComponentInParent<BackgroundTrianglesManager>();
    // Tiles are removed only in the Wait phase; in other phases they stay even when out of view.
    if (!manager || manager->CurrentPhase != BackgroundTrianglesManager::Phase::Wait) return;
    const BackgroundTrianglesManager::View view = BackgroundTrianglesManager::CurrentView();
    // Its right-most point lies more than half a unit left of the view.
    if (GetTransform().Position().x + TriangleSize() / 2 < view.center.x - view.ex - 0.5f)
        engine::Engine::Current().Destroy(GetObject());
}

void BackgroundTriangle::OnDestroy() {
    // The manager may already be gone, in which case there is no list to leave.
    if (BackgroundTrianglesManager* manager = BackgroundTrianglesManager::Instance())
        manager->RemoveTriangle(*this);
}

void BackgroundTriangle::ColorMe() {
    const BackgroundTrianglesManager* manager =
        GetObject().GetComponentInParent<BackgroundTrianglesManager>();
    if (!manager) return;
    // The main colour always takes part with weight 1, so the table is never empty and a tile
    // outside all circles keeps that colour.
    std::vector<std::pair<engine::Color, float>> weights{{manager->MainColor, 1.f}};
    if (manager->Circles) {
        for (const auto& [circle, weight] : *manager->Circles) {
            const float d = glm::distance(Position, circle->Pos);
            // Tiles on the rim are skipped as well. A radius of 0 never passes, which keeps the
            // division below away from zero.
            if (!(d < circle->Radius)) continue;
            // The pull grows from 0 at the rim to the full weight at the centre. For radius 4,
            // distance 2, exponent 2 and weight 3, it is 3 x 0.269 = 0.81, so the circle gets
            // about 45% of the mix against the main colour.
            const float w =
                weight * ExponentialWeight((circle->Radius - d) / circle->Radius, circle->Exponential);
            // Equal colours share one entry, the main colour's included; adding their weights
            // gives the same mean as separate entries.
            auto same = std::find_if(weights.begin(), weights.end(),
                                     [&](const auto& entry) { return entry.first == circle->Color; });
            if (same != weights.end())
                same->second += w;
            else
                weights.emplace_back(circle->Color, w);
        }
    }
    const engine::Color mix = ColorMix(weights).value_or(manager->MainColor);
    // One offset for all three channels makes the tile slightly lighter or darker and leaves alpha
    // alone.
    const engine::Color jitter = ColorRandomizator();
    SetMeshColor({mix.r + jitter.r, mix.g + jitter.g, mix.b + jitter.b, mix.a + jitter.a});
}

std::optional<engine::Color> BackgroundTriangle::ColorMix(
    const std::vector<std::pair<engine::Color, float>>& weights) {
    if (weights.empty()) return std::nullopt;
    engine::Vec4 sum(0);
    float total = 0;
    for (const auto& [color, weight] : weights) {
        sum += color.ToVec4() * weight;
        total += weight;
    }
    // Red with weight 1 and blue with weight 3 give (0.25, 0, 0.75). The weights must not add up
    // to 0.
    sum /= total;
    return engine::Color(sum.x, sum.y, sum.z, sum.w);
}

float BackgroundTriangle::ExponentialWeight(float x, float k) {
    // A larger positive k keeps the curve low for longer: at x = 0.5, k = 2 gives about 0.27
    // instead of 0.5.
    return (std::exp(k * x) - 1) / (std::exp(k) - 1);
}

engine::Color BackgroundTriangle::ColorRandomizator(float range) {
    const float j = Random(-range, range);
    return {j, j, j, 0};
}

void BackgroundTriangle::End(float delay) {
    // A tile that has not run Start has no renderer yet and is left as it is.
    if (!renderer) return;
    // Only the alpha changes; the tile's object is not destroyed here.
    FadeAlpha(renderer->GetMaterial(), 1.f, 0.f, Random(0, 0.3f) + delay);
}
