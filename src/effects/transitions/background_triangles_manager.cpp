/*
 * Builds, scrolls and removes the tiles of the mosaic and moves it through its phases.
 * LaunchEffect creates the columns and schedules PhaseWait; EndEffect starts the fade-out and
 * schedules PhaseEnd, both by name through Tempo. Meanwhile Update scrolls the frame and adds
 * columns at the right. Tile positions stay fixed in the frame, so scrolling only moves the
 * manager's object, and lastColumnX with lastColumnIsUpsideDown tells where and how the next
 * column goes on.
 */
#include "effects/transitions/background_triangles_manager.h"

#include <algorithm>
#include <set>
#include <vector>

#include "effects/transitions/background_triangle.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "gameplay/loader/fade_color_effect.h"
#include "gameplay/loader/loader.h"
#include "toolkit/base/extensions.h"
#include "toolkit/tempo/tempo.h"

namespace {

// Needed for its initializer, which registers the names declared in DeclareMembers.
const bool kMembers = KestradToolbox::RegisterMembers<BackgroundTrianglesManager>();

constexpr float kWaitAfterAppear = 1.15f;   // seconds after the last column's fade could start
constexpr float kEndAfterDisappear = 0.7f;  // seconds after the last column's fade-out could start
constexpr float kExtraWidth = 2;            // world units of columns built past the view's right edge

engine::Ref<BackgroundTrianglesManager>& Cache() {
    static engine::Ref<BackgroundTrianglesManager> cache;
    return cache;
}

// The loader's effect camera, else the main camera. Every tile asks every frame, so the loader is looked up
// once a frame; the camera's place and size are read anew each time.
const engine::Camera* EffectCamera() {
    // The engine is part of the key, so a loader found under one engine is not reused under
    // another that happens to be at the same frame number.
    struct Found {
        const engine::Engine* engine = nullptr;
        long long frame = -1;
        engine::Ref<Loader> loader;
    };
    static Found found;
    engine::Engine& engine = engine::Engine::Current();
    if (found.engine != &engine || found.frame != engine.time.frameCount || !found.loader) {
        const std::vector<Loader*> loaders = engine.FindObjectsOfType<Loader>(true);
        found = {&engine, engine.time.frameCount, loaders.empty() ? nullptr : loaders.front()};
    }
    if (const Loader* loader = found.loader.Get())
        if (const engine::Camera* camera = loader->effectCamera.Get()) return camera;
    return engine::Camera::Main();
}

}  // namespace

// The method names must match the strings given to Tempo in CreateObjects and EndEffect.
void BackgroundTrianglesManager::DeclareMembers(KestradToolbox::Members<BackgroundTrianglesManager>& m) {
    m.Method("PhaseInit", &BackgroundTrianglesManager::PhaseInit)
        .Method("PhaseWait", &BackgroundTrianglesManager::PhaseWait)
        .Method("PhaseEnd", &BackgroundTrianglesManager::PhaseEnd)
        .Field("offsetX", &BackgroundTrianglesManager::offsetX)
        .Field("lastColumnX", &BackgroundTrianglesManager::lastColumnX);
}

BackgroundTrianglesManager* BackgroundTrianglesManager::Instance() {
    // A manager already being destroyed is passed over, so a finished mosaic does not answer from
    // the cache for a later one.
    if (BackgroundTrianglesManager* cached = Cache().Get(); cached && !cached->GetObject().IsDestroying())
        return cached;
    Cache() = engine::Engine::Current().FindObjectOfType<BackgroundTrianglesManager>(true);
    return Cache().Get();
}

BackgroundTrianglesManager::View BackgroundTrianglesManager::CurrentView() {
    engine::Engine& engine = engine::Engine::Current();
    if (const engine::Camera* camera = EffectCamera()) {
        const engine::Bounds bounds = CameraExtensions::GetOrthographicBounds(*camera);
        return {{bounds.center.x, bounds.center.y}, bounds.extents.x, bounds.extents.y};
    }
    // The casts keep the division fractional: a 1920 by 1080 screen gives a half-width of about
    // 8.89, where whole numbers would shrink the ratio.
    return {{0, 0},
            5.f * static_cast<float>(engine.screen.width) / static_cast<float>(engine.screen.height),
            5.f};
}

void BackgroundTrianglesManager::Awake() {
    if (!GetObject().Parent()) engine::Engine::Current().DontDestroyOnLoad(GetObject());
    GetObject().layer = FadeColorEffect::TransitionsLayer();
}

void BackgroundTrianglesManager::Update() {
    offsetX -= engine::Engine::Current().time.deltaTime * ScrollSpeed;
    UpdatePosition();
    const View view = CurrentView();
    // A column appears at lastColumnX + offsetX from the view's left edge, and the right edge is
    // at 2 * ex. With ex 9 and offsetX -2, columns are added until lastColumnX passes 20. The loop
    // lets one long frame add several.
    const float halfSide = BackgroundTriangle::TriangleSize() / 2;
    // New columns while the newest one's centre is at or left of the view's right edge.
    while (lastColumnX <= 2 * view.ex - offsetX) {
        CreateColumnOfTriangles(lastColumnX + halfSide, std::nullopt, lastColumnIsUpsideDown);
        lastColumnIsUpsideDown = !lastColumnIsUpsideDown;
        lastColumnX += halfSide;
    }
}

void BackgroundTrianglesManager::LateUpdate() {
    // Places the frame again after the updates, so a camera moved during them is followed in the
    // same frame. During Wait, Update alone places it.
    if (CurrentPhase != Phase::Wait) UpdatePosition();
}

void BackgroundTrianglesManager::UpdatePosition() {
    const View view = CurrentView();
    // With the view centred at (0, 0), half-sizes 8.89 and 5, and a scroll of -0.4, the origin
    // lands at (-9.29, -5).
    GetTransform().SetPosition({view.center.x - view.ex + offsetX, view.center.y - view.ey, FrameDepth});
}

void BackgroundTrianglesManager::LaunchEffect() {
    PhaseInit();
    UpdatePosition();
    // Clears tiles of an earlier launch before new ones are made; afterwards it would take the new
    // ones too, since it goes by the object's children.
    DestroyTiles();
    CreateObjects(ColumnDelay);
    CurrentPhase = Phase::Appear;
}

void BackgroundTrianglesManager::CreateObjects(float columnDelay) {
    TriangleMesh = CreateTriangleMesh();
    if (!TileMaterial) TileMaterial = engine::Material::Create("Sprites/Default");
    const View view = CurrentView();
    const float halfSide = BackgroundTriangle::TriangleSize() / 2;
    int columns = 0;
    // Columns stand half a triangle side apart and alternate in orientation, so neighbours
    // interlock.
    for (float x = 0; x <= 2 * view.ex + halfSide + kExtraWidth; x += halfSide) {
        CreateColumnOfTriangles(x, static_cast<float>(columns) * columnDelay, lastColumnIsUpsideDown);
        lastColumnX = x;
        lastColumnIsUpsideDown = !lastColumnIsUpsideDown;
        ++columns;
    }
    // With 20 columns this waits 0.8 + 1.15 = 1.95 seconds. The last column has a delay of 0.76
    // plus at most 0.15, which leaves its fade at least about 1.04 seconds.
    KestradToolbox::Tempo::Instance().Method(*this, "PhaseWait",
                                             static_cast<float>(columns) * columnDelay + kWaitAfterAppear);
}

void BackgroundTrianglesManager::CreateColumnOfTriangles(float x, std::optional<float> appearDelay,
                                                         bool startUpsideDown) {
    const float h = BackgroundTriangle::TriangleHeight();
    bool upsideDown = startUpsideDown;
    for (int row = 0; row < BackgroundTriangle::LinesCount; ++row) {
        BackgroundTriangle& tile = CreateTriangle(appearDelay);
        // Row centres lie at h/2, 3h/2 and so on, so the bottom row rests on the frame's lower
        // edge.
        tile.Position = {x, h * static_cast<float>(row) + h / 2};
        tile.UpsideDown = upsideDown;
        upsideDown = !upsideDown;
    }
}

BackgroundTriangle& BackgroundTrianglesManager::CreateTriangle(std::optional<float> appearDelay) {
    engine::Object& plane = GetObject().Child("Plane");
    plane.layer = FadeColorEffect::TransitionsLayer();
    BackgroundTriangle& tile = plane.AddComponent<BackgroundTriangle>();
    // The random part is nearly four times ColumnDelay, so neighbouring columns overlap in their
    // fades. Without a delay the tile keeps its own default.
    if (appearDelay) tile.AppearDelay = *appearDelay + engine::Engine::Current().random.Range(0.f, 0.15f);
    backgroundTriangles.emplace_back(tile);
    return tile;
}

std::shared_ptr<engine::Mesh> BackgroundTrianglesManager::CreateTriangleMesh() const {
    const float s = BackgroundTriangle::TriangleSize();
    const float h = BackgroundTriangle::TriangleHeight();
    auto mesh = std::make_shared<engine::Mesh>("ScriptedMesh");
    // The origin is the middle of the bounding box, so a turned tile keeps the same horizontal band.
    mesh->SetVertices({{-s / 2, -h / 2, 0}, {s / 2, -h / 2, 0}, {0, h / 2, 0}});
    mesh->SetUvs({{0, 0}, {0, 1}, {1, 1}});
    mesh->SetTriangles({0, 1, 2});
    mesh->RecalculateNormals();
    return mesh;
}

void BackgroundTrianglesManager::EndEffect() {
    CurrentPhase = Phase::Disappear;
    // The set sorts the columns from left to right and drops repeats. Comparing floats exactly
    // works because the tiles of a column were all given the same x.
    std::set<float> columns;
    for (const auto& tile : backgroundTriangles)
        if (tile) columns.insert(tile->Position.x);
    engine::Random& random = engine::Engine::Current().random;
    int column = 0;
    for (const float x : columns) {
        const float delay = ColumnDelay * static_cast<float>(column);
        for (const auto& tile : backgroundTriangles)
            if (tile && tile->Position.x == x) tile->End(delay + random.Range(0.f, 0.1f));
        ++column;
    }
    // With 25 columns PhaseEnd comes after 1.0 + 0.7 = 1.7 seconds, while the last column starts
    // to fade at 0.96 to 1.06. Without tiles only the 0.7 remains.
    KestradToolbox::Tempo::Instance().Method(*this, "PhaseEnd",
                                             ColumnDelay * static_cast<float>(column) + kEndAfterDisappear);
}

void BackgroundTrianglesManager::RemoveTriangle(const BackgroundTriangle& triangle) {
    // Also sweeps out references whose tile is already gone.
    std::erase_if(backgroundTriangles, [&](const auto& tile) { return !tile || tile.Get() == &triangle; });
}

void BackgroundTrianglesManager::Reset() {
    offsetX = 0;
    DestroyTiles();
    CreateObjects(0);
}

// The list itself is left alone; EndEffect skips empty references and RemoveTriangle drops them.
void BackgroundTrianglesManager::DestroyTiles() {
    engine::Engine& engine = engine::Engine::Current();
    for (BackgroundTriangle* tile : GetObject().GetComponentsInChildren<BackgroundTriangle>(true))
        engine.Destroy(tile->GetObject());
}
