#pragma once
// Parallax layers of a side-scrolling scene: each layer object carries the scene's layer tag and a
// Scrolling component; ScrollingParallaxe moves them after every other step of the frame.
//
// A layer follows relativePercent of the camera's horizontal travel since the parallax started (1: it
// moves with the camera, 0: it stays) and drifts at its own nativeSpeed, scaled by the share it does not
// follow: x = (camera x - camera x at start) x relativePercent + offset, where offset starts at the layer's
// x and grows by nativeSpeed x (1 - relativePercent) units a second.

#include <string>

#include "engine/core/component.h"
#include "toolkit/base/members.h"

class Scrolling : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<Scrolling>& m);

    float nativeSpeed = 0;      // units per second
    float relativePercent = 1;  // share of the camera's travel followed, 0..1

    float RelativePercent() const { return relativePercent; }
    float NativeSpeed() const { return nativeSpeed; }
    float Offset() const { return offset; }
    void SetOffset(float value) { offset = value; }

protected:
    void Start() override;

private:
    float offset = 0;  // world units
};

class ScrollingParallaxe : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<ScrollingParallaxe>& m);

    // The scene's parallax (cached while it lives); nullptr when there is none.
    static ScrollingParallaxe* Instance();

    std::string plansTag;  // the tag of the layer objects

protected:
    void Start() override;
    void LateUpdate() override;

private:
    float cameraOffset = 0;  // camera x when the parallax started
};
