/*
 * Turns game time into one of four texture frames and shifts the child renderer's texture to it
 * every update, keeping no state between frames.
 */
#include "challenge/world/animate_water.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace QUOR::Levels::RpgIsoFight {

int AnimateWater::FrameAt(double seconds) {
    // At 2.6 s, 10.4 modulo 4 is 2.4, hence frame 2, offset 0.5.
    return static_cast<int>(std::fmod(seconds * 4, 4.0));
}

void AnimateWater::Update() {
    auto* renderer = GetObject().GetComponentInChildren<engine::MeshRenderer>();
    if (!renderer) return;
    const int frame = FrameAt(engine::Engine::Current().time.time);
    renderer->GetMaterial().SetTextureOffset("_MainTex", {frame * 0.25f, 0});
}

}  // namespace QUOR::Levels::RpgIsoFight
