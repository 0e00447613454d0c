#pragma once
// Decor pieces that go once the camera, scrolling right, has left them behind: ScrollingAutoDestroyer
// destroys its piece, ScrollingAutoDestroyerPool hands its pooled piece back to its pool.
//
// A piece has been passed once the camera's x, less (triggerMargin + 0.5) camera widths, reaches the
// piece's right edge; with checkY, also once the camera's y plus (triggerMargin + 0.5) camera heights
// falls to the piece's top edge or below. The edges are measured once, when the component starts, as
// distances from the piece's position.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace KestradToolbox {
class PooledObject;
}

class ScrollingAutoDestroyer : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<ScrollingAutoDestroyer>& m);

    bool checkY = false;
    float triggerMargin = 0.1f;  // camera widths (or heights) beyond the view's edge

    engine::Bounds GetBoundsWithChildren() const;

protected:
    void Start() override;
    void Update() override;

private:
    float rightWidth = 0;  // world units from the piece's x to its right edge
    float cameraWidth = 0;
    float upHeight = 0;  // world units from the piece's y to its top edge
    float cameraHeight = 0;
};

class ScrollingAutoDestroyerPool : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<ScrollingAutoDestroyerPool>& m);

    float triggerMargin = 0.1f;

    // The pool entry of the piece, set by the pooled spawner each time it hands the piece out.
    KestradToolbox::PooledObject* PooledObject() const { return pooledObject.Get(); }
    void SetPooledObject(KestradToolbox::PooledObject* entry) { pooledObject = entry; }

    engine::Bounds GetBoundsWithChildren() const;
    // Frees the pool entry, which deactivates the piece.
    void Free();

protected:
    // Measured once: a piece handed out again keeps its first measures.
    void Start() override;
    void Update() override;

private:
    engine::Ref<KestradToolbox::PooledObject> pooledObject;
    float rightWidth = 0;
    float cameraWidth = 0;
};
