/*
 * Keeps the HUD's bars, colours and combo text in step with the values written to it. On the
 * desktop build Start calls BindParts, which looks up the child objects and then runs the setters
 * once to give them a known state. The bars' x scales are the only store of the two percentages,
 * so the getters read back what the setters drew. Hide and Show move the whole object relative to
 * the height BindParts recorded, so they need it to have run first.
 */
#include "gameplay/sheet/status.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "data/state/data_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "gameplay/sheet/player_status_manager.h"
#include "toolkit/tempo/tempo.h"

namespace {

const bool kMembers = KestradToolbox::RegisterMembers<Status>();

// A function-local static is built on first use, so the cache does not depend on the order in
// which globals are initialised.
engine::Ref<Status>& Cache() {
    static engine::Ref<Status> instance;
    return instance;
}

constexpr float kHiddenRise = 1.4f;  // world units above its place while hidden

// Looks at immediate children only and returns the first match, or nullptr; a deeper object of the
// same name is not found.
engine::Object* DirectChild(const engine::Object& parent, const char* name) {
    for (engine::Object* child : parent.Children())
        if (child->name == name) return child;
    return nullptr;
}

}  // namespace

void Status::DeclareMembers(KestradToolbox::Members<Status>& m) {
    m.Property("HealthPercentage", &Status::HealthPercentage, &Status::SetHealthPercentage)
        .Property("FuryPercentage", &Status::FuryPercentage, &Status::SetFuryPercentage)
        .Field("defaultPosition", &Status::defaultPosition)
        .Method("Hide", &Status::Hide)
        .Method("Show", &Status::Show);
}

Status* Status::Instance() {
    // A cached HUD whose object is being destroyed is passed over and the scene is searched again.
    if (Status* cached = Cache().Get(); cached && !cached->GetObject().IsDestroying()) return cached;
    if (!engine::Engine::Exists()) return nullptr;
    Cache() = engine::Engine::Current().FindObjectOfType<Status>();
    return Cache().Get();
}

void Status::Start() {
    if (DataManager::IsMobileVersion) {
        Cache() = this;
        GetObject().SetActive(false);
        return;
    }
    BindParts();
}

void Status::BindParts() {
    const engine::Object& self = GetObject();
    healthBar = DirectChild(self, "Health Bar");
    furyBar = DirectChild(self, "Fury Bar");
    furyBarAnimator = furyBar.Get() ? furyBar->GetComponent<engine::Animator>() : nullptr;
    engine::Object* mode = DirectChild(self, "Fury Mode");
    furyModeAnimator = mode ? mode->GetComponent<engine::Animator>() : nullptr;
    engine::Object* count = DirectChild(self, "Fury Count");
    furyCount = count ? count->GetComponent<engine::TextMesh>() : nullptr;
    // The setters act on the references bound above, so they must come after the lookups. This
    // call also clears "Fury" and hides the combo count.
    SetFuryPercentage(0);
    SetHealthPercentage(1);
    defaultPosition = GetTransform().LocalPosition().y;
}

void Status::Update() {
    if (engine::TextMesh* text = furyCount.Get())
        if (const PlayerStatusManager* status = PlayerStatusManager::Instance())
            text->text = fmt::format("X{}", status->ActualCombo());
}

float Status::HealthPercentage() const {
    const engine::Object* bar = healthBar.Get();
    return bar ? bar->GetTransform().LocalScale().x : 1.f;
}

void Status::SetHealthPercentage(float value) {
    engine::Object* bar = healthBar.Get();
    if (!bar) return;
    // Out-of-range input is clamped, so writing 1.5 draws a full bar and reads back as 1.
    const float v = std::clamp(value, 0.f, 1.f);
    bar->GetTransform().SetLocalScale({v, 1, 1});
    if (auto* sprite = bar->GetComponent<engine::SpriteRenderer>())
        sprite->color = engine::FromHsv({v / 3.f, 1, 1});
}

float Status::FuryPercentage() const {
    const engine::Object* bar = furyBar.Get();
    return bar ? bar->GetTransform().LocalScale().x : 0.f;
}

void Status::SetFuryPercentage(float value) {
    engine::Object* bar = furyBar.Get();
    // Without a bar the animators and the combo count are left untouched too.
    if (!bar) return;
    const float v = std::clamp(value, 0.f, 1.f);
    bar->GetTransform().SetLocalScale({v, 1, 1});
    // The exact comparison works because clamp returns the bound itself: 1.05 becomes 1 and turns
    // fury on, while 0.99 leaves it off.
    for (engine::Animator* animator : {furyBarAnimator.Get(), furyModeAnimator.Get()})
        if (animator) animator->SetBool("Fury", v == 1);
    if (engine::TextMesh* text = furyCount.Get()) text->SetEnabled(v == 1);
}

void Status::Hide(float length) {
    // With a recorded height of 2 the target is 3.4. Show has no such mode check.
    if (DataManager::Instance().CurrentGameMode != DataManager::GameMode::Story) return;
    KestradToolbox::Tempo::Instance().Value(this, "transform.localPosition.y", defaultPosition + kHiddenRise,
                                            length);
}

void Status::Show(float length) {
    KestradToolbox::Tempo::Instance().Value(this, "transform.localPosition.y", defaultPosition, length);
}
