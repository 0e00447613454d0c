#include "toolkit/base/mesh_blink.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/mesh_renderer.h"

void MeshBlink::DeclareMembers(KestradToolbox::Members<MeshBlink>& m) {
    m.Property("InvisibleTime", &MeshBlink::InvisibleTime, &MeshBlink::SetInvisibleTime)
        .Property("VisibleTime", &MeshBlink::VisibleTime, &MeshBlink::SetVisibleTime)
        .Method("Disable", &MeshBlink::Disable);
}

void MeshBlink::Start() {
    renderer_ = GetComponent<engine::MeshRenderer>();
    if (!renderer_) engine::Log::Error("MeshBlink on '{}' has no mesh renderer to blink", GetObject().name);
}

void MeshBlink::Update() {
    engine::MeshRenderer* renderer = renderer_.Get();
    if (!renderer) return;
    const float visible = std::max(visibleTime_, 0.f);
    const float invisible = std::max(invisibleTime_, 0.f);
    const float period = visible + invisible;
    if (!(period > 0)) {  // nothing to blink between: hold the current state
        countTime_ = 0;
        return;
    }
    countTime_ += engine::Engine::Current().time.deltaTime;
    // Whole periods toggle twice each and leave the state as it is; one is kept so that a count landing
    // exactly on a boundary toggles as the step-by-step walk would.
    if (const float whole = std::floor(countTime_ / period) - 1; whole > 0) countTime_ -= whole * period;
    for (;;) {
        const float duration = renderer->Enabled() ? visible : invisible;
        if (!(countTime_ > duration)) break;
        countTime_ -= duration;
        renderer->SetEnabled(!renderer->Enabled());
    }
}

void MeshBlink::Disable() {
    SetEnabled(false);
    if (engine::MeshRenderer* renderer = renderer_ ? renderer_.Get() : GetComponent<engine::MeshRenderer>())
        renderer->SetEnabled(true);
}
