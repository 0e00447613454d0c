#pragma once
// The mosaic of the triangle transition: builds the columns of tiles, scrolls them left while the next
// scene loads, adds columns at the right and lets tiles that left the view go, then fades them out.
//
// Lengths are world units of the loader's effect camera (an orthographic one), measured again each time
// they are used. The mosaic frame's origin is the view's bottom-left corner shifted left by the scroll: the
// manager's object stands there, at z -8, and the tiles are its children. The object survives scene loads,
// so the mosaic stays on screen through the loading screen and into the target scene.
//
// Phases: Init while building, Appear while the columns fade in, Wait once they cover the view (the loader
// then goes on), Disappear while they fade out, End once the fade-out has run its time.

#include <memory>
#include <optional>
#include <vector>

#include "effects/transitions/coloring_circle.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace engine {
class Camera;
class Material;
class Mesh;
}  // namespace engine
class BackgroundTriangle;

class BackgroundTrianglesManager : public engine::Component {
public:
    enum class Phase { Init = 0, Appear = 1, Wait = 2, Disappear = 3, End = 4 };

    static constexpr float ScrollSpeed = 0.4f;   // world units a second, to the left
    static constexpr float ColumnDelay = 0.04f;  // seconds between two columns' fades
    static constexpr float FrameDepth = -8;      // world z of the mosaic

    static void DeclareMembers(KestradToolbox::Members<BackgroundTrianglesManager>& m);

    // The manager of the loaded scenes (cached while it lives); nullptr when there is none. Never makes one.
    static BackgroundTrianglesManager* Instance();

    // The view the mosaic covers: the effect camera's, else the main camera's, else a view of half-height 5
    // at the origin.
    struct View {
        engine::Vec2 center{0};
        float ex = 0;  // half-width
        float ey = 0;  // half-height
    };
    static View CurrentView();

    bool lastColumnIsUpsideDown = false;  // the bottom tile's orientation in the next column
    float lastColumnX = 0;                // mosaic x of the newest column
    float offsetX = 0;                    // the scroll, world units (decreasing)
    std::vector<engine::Ref<BackgroundTriangle>> backgroundTriangles;  // live tiles, creation order

    engine::Color MainColor{1, 1, 1, 1};
    std::shared_ptr<const ColoringCircles> Circles;  // the effect's own table
    std::shared_ptr<engine::Mesh> TriangleMesh;      // drawn by every tile
    std::shared_ptr<engine::Material> TileMaterial;  // "Sprites/Default"; each tile draws its own copy
    Phase CurrentPhase = Phase::Init;

    void LaunchEffect();
    void EndEffect();
    // Builds columns over the view's width, each `columnDelay` seconds after the previous one to fade in,
    // and schedules the Wait phase for when they have all appeared.
    void CreateObjects(float columnDelay);
    void CreateColumnOfTriangles(float x, std::optional<float> appearDelay, bool startUpsideDown = false);
    BackgroundTriangle& CreateTriangle(std::optional<float> appearDelay);
    std::shared_ptr<engine::Mesh> CreateTriangleMesh() const;
    void UpdatePosition();
    void RemoveTriangle(const BackgroundTriangle& triangle);
    // Builds the mosaic anew from an unscrolled frame, every column at once.
    void Reset();

    void PhaseInit() { CurrentPhase = Phase::Init; }
    void PhaseWait() { CurrentPhase = Phase::Wait; }
    void PhaseEnd() { CurrentPhase = Phase::End; }

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    void DestroyTiles();
};
