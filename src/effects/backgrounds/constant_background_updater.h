#pragma once
// Endless decor: a spawner places the next decor piece ahead of the main camera as it scrolls right.
// ConstantBackgroundUpdater copies templates; ConstantBackgroundUpdaterPool takes pieces from pools made at
// start (5 of each template) and can stop at a scene object.
//
// The next piece comes once the camera's x plus (triggerMargin + 0.5) camera widths reaches the newest
// piece's left edge (its right edge with createOnRightBoundEnter). The template is the forced one (pooled
// spawner), else the next of the list in order (fixedList), else one drawn at random. Distances along x
// are divided by the x scale of the spawner's grandparent, the scale the decor's hierarchy is drawn at.

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace engine {
class Object;
}
namespace KestradToolbox {
class PoolManager;
}

// What both spawners share: the trigger, the choice of the template and the measures of the newest piece.
class BackgroundSpawner : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> toCreate;  // the templates
    bool fixedList = false;                             // cycle through them in order
    float minDistance = 0;                              // world units between two pieces' positions
    float maxDistance = 0;
    engine::Ref<engine::Object> initAfter;  // the first piece starts right of it
    bool createOnRightBoundEnter = false;
    float triggerMargin = 0.1f;  // camera widths

    // The newest piece.
    engine::Object* Current() const { return current.Get(); }
    engine::Bounds GetBoundsWithChildren(const engine::Object& piece) const;

protected:
    void Start() override;
    void Update() override;

    // Before the first piece.
    virtual void Prepare() {}
    virtual bool Stopped() const { return false; }
    // A template forced for the next piece, taken (and forgotten) by the choice.
    virtual std::optional<int> TakeForced() { return std::nullopt; }
    // Places the next piece made from the template; returns it.
    virtual engine::Object* Create(engine::Object& model, bool init) = 0;

    // Measures the new piece: rightWidth and leftWidth become its own; returns the previous rightWidth.
    float Measure(const engine::Object& piece);
    // The x scale of the spawner's grandparent (1 without one).
    float GrandparentScaleX() const;
    // Right of `initAfter`: its box's right edge plus the new piece's leftWidth; 0 without it.
    float InitDistance() const;
    static float RandomRange(float min, float max);

    float cameraWidth = 0;
    float rightWidth = 0;  // world units right of the newest piece's position
    float leftWidth = 0;
    int fixedListProgression = 0;
    engine::Ref<engine::Object> current;

private:
    void CreateNext(bool init);
};

class ConstantBackgroundUpdater : public BackgroundSpawner {
public:
    static void DeclareMembers(KestradToolbox::Members<ConstantBackgroundUpdater>& m);

    float creationSpace = 0;  // world units added to every distance

protected:
    engine::Object* Create(engine::Object& model, bool init) override;
};

class ConstantBackgroundUpdaterPool : public BackgroundSpawner {
public:
    static constexpr int InstancesPerTemplate = 5;

    static void DeclareMembers(KestradToolbox::Members<ConstantBackgroundUpdaterPool>& m);

    bool addWidthToDistance = false;     // the distance also spans the two pieces' widths
    engine::Ref<engine::Object> stopAt;  // spawning ends at its left edge
    bool useGlobalPos = false;           // place pieces in world coordinates, not local ones

    bool Stop() const { return stop; }
    void SetStop(bool value) { stop = value; }
    // The next piece uses template `pos`.
    void ForceNext(int pos) { toForce = pos; }
    // Removes template `pos` (the later ones move down by one); the list position stays in range.
    void RemoveToCreate(int pos);

protected:
    void Prepare() override;
    bool Stopped() const override { return stop; }
    std::optional<int> TakeForced() override;
    engine::Object* Create(engine::Object& model, bool init) override;

private:
    engine::Ref<KestradToolbox::PoolManager> poolManager;
    bool stop = false;
    int toForce = -1;  // -1: none
    float stopAtLeftWidth = 0;
};
