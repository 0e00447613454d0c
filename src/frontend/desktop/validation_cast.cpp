/*
 * Plays the chicken's part and the icon row's part in the map's validate animation. Both take
 * their components in Start and turn their sprites transparent there, so nothing shows before its
 * cue. The chicken then passes status and attack on to its animator, while the icon row centres
 * itself and hands timed tweens to Tempo. SetIcons works on the list that Start fills; before
 * Start it finds no icons to show.
 */
#include "frontend/desktop/validation_cast.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "toolkit/base/scene_singleton.h"
#include "toolkit/base/sprite_renderer_members.h"
#include "toolkit/tempo/tempo.h"

namespace QUOR::Menus::ChallengeMode {

namespace {
// Registration runs while the program's globals are initialised. The && registers EffectIcons only
// if the first call returned true.
const bool kMembers =
    KestradToolbox::RegisterMembers<ChickenSelecter>() && KestradToolbox::RegisterMembers<EffectIcons>();
constexpr engine::Color kHidden{0, 0, 0, 0};
}  // namespace

// ---------------------------------------------------------------------------------------------- chicken

void ChickenSelecter::DeclareMembers(KestradToolbox::Members<ChickenSelecter>& m) {
    m.Name("QUOR::Menus::ChallengeMode::ChickenSelecter")
        .Base<ValidationChicken>()
        .Property("Status", &ChickenSelecter::Status, &ChickenSelecter::SetStatus)
        .Method("Attack", &ChickenSelecter::Attack);
}

ChickenSelecter* ChickenSelecter::Instance() {
    return engine::Engine::Exists() ? KestradToolbox::SceneSingleton<ChickenSelecter>::Find() : nullptr;
}

void ChickenSelecter::Start() {
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    animator = GetComponent<engine::Animator>();
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get()) renderer->color = kHidden;
}

int ChickenSelecter::Status() const {
    const engine::Animator* a = animator.Get();
    // Without an animator the result is 0, which a caller cannot tell from a real status of 0.
    return a ? a->GetInteger("Status") : 0;
}

void ChickenSelecter::SetStatus(int status) {
    if (engine::Animator* a = animator.Get()) a->SetInteger("Status", status);
}

void ChickenSelecter::Attack() {
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Attack");
}

// ---------------------------------------------------------------------------------------------- icons

void EffectIcons::DeclareMembers(KestradToolbox::Members<EffectIcons>& m) {
    m.Name("QUOR::Menus::ChallengeMode::EffectIcons").Base<ValidationIcons>();
}

EffectIcons* EffectIcons::Instance() {
    return engine::Engine::Exists() ? KestradToolbox::SceneSingleton<EffectIcons>::Find() : nullptr;
}

void EffectIcons::Start() {
    icons.clear();
    // The flag takes inactive children too; the loop below deactivates the icons, so a search
    // without it would miss them if Start ran again.
    for (engine::SpriteRenderer* renderer : GetObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
        icons.emplace_back(renderer);
    for (const auto& icon : icons) {
        icon->color = kHidden;
        icon->GetObject().SetActive(false);
    }
}

void EffectIcons::SetIcons(const std::vector<const engine::Sprite*>* sprites, float appearDelay) {
    if (!sprites) return;
    const size_t n = std::min(sprites->size(), icons.size());
    // A null sprite counts as width 0 but still uses a slot, a gap and a pop step.
    auto width = [&](size_t i) {
        const engine::Sprite* sprite = (*sprites)[i];
        return sprite ? sprite->Size().x * IconScale : 0.f;
    };
    float total = 0;
    for (size_t i = 0; i < n; ++i) total += width(i);
    engine::Transform& row = GetTransform();
    const engine::Vec3 at = row.LocalPosition();
    // Two sprites 0.25 wide are drawn 1 wide each, so the total is 2, the gaps add 0.2 and the row
    // starts at x = -1.1. Its y becomes 0 and its z is kept.
    row.SetLocalPosition({-(total + static_cast<float>(n) * SpaceBetween) / 2, 0, at.z});

    auto& tempo = KestradToolbox::Tempo::Instance();
    for (size_t i = 0; i < n; ++i) {
        engine::SpriteRenderer& icon = *icons[i];
        icon.GetObject().SetActive(true);
        icon.SetSprite((*sprites)[i]);
        icon.GetTransform().SetLocalPosition({static_cast<float>(i) * (SpaceBetween + width(i)), 0, 0});
        // With appearDelay 1 the third icon (i = 2) starts at 1 + 0.2 * 2 = 1.4 s.
        const float delay = appearDelay + PopStep * static_cast<float>(i);
        tempo.Value(icon, "color", engine::Color::White(), PopLength, {}, delay);
        tempo.Value(icon, "transform.localPosition.y", Drop, 0.f, PopLength, {}, delay);
    }
}

}  // namespace QUOR::Menus::ChallengeMode
