// The story levels' moves of the hero team and of the hen king.

#include <stdexcept>

#include "challenge/fight/actors/enemy.h"
#include "challenge/fight/actors/team.h"
#include "challenge/fight/actors/team_member.h"
#include "challenge/fight/fights/fight.h"
#include "challenge/fight/level/rpg_iso_level_manager.h"
#include "challenge/fight/story/king_jump.h"
#include "challenge/fight/story/story_shakers.h"
#include "effects/image/image_effects.h"
#include "engine/core/engine.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "toolkit/base/motion_components.h"
#include "toolkit/base/sprite_renderer_members.h"
#include "toolkit/tempo/tempo.h"

namespace QUOR::Levels::RpgIsoFight {

namespace {

// Nothing here reads the value; it exists so that its initialiser registers the king's members at
// load time, ahead of Megadeath naming "ColorHover" to Tempo.
const bool kMembers = KestradToolbox::RegisterMembers<EnemyKing>();

constexpr float kSuperAttackBlow = 2.5f;  // seconds from Zadd's super attack to the blows
constexpr const char* kColorHover = "_ColorHover";
constexpr const char* kColorHoverShader = "Unlit/ColorHover";

constexpr float kEscapeTime = 1.f;      // seconds to slide away and fade out
constexpr float kEscapeSlide = 1.4f;    // world units along x
// Slightly longer than kEscapeTime, so that the slide and the fade end before the king is
// destroyed.
constexpr float kEscapeRemoval = 1.1f;  // seconds after the escape began
constexpr float kAngryTime = 1.f;       // seconds the king jump stands in for the king
constexpr float kMegadeathTrembleTime = 5.f;
constexpr float kMegadeathTremble = 0.1f;  // world units of camera shake at the end
// The image starts to whiten 1 second before the king's own 5 second whitening ends, and is full
// white at 4 + 3 = 7 seconds.
constexpr float kWhiteOutDelay = 4.f;      // seconds before the image starts fading to white
constexpr float kWhiteOutTime = 3.f;

// The enemies of the current fight still in the scene.
std::vector<Enemy*> CurrentEnemies() {
    // Without a manager or a current fight the list stays empty, and an attack then plays on the
    // hero alone. The pointers are raw, so use them at once and do not store them.
    std::vector<Enemy*> enemies;
    if (const RpgIsoLevelManager* manager = RpgIsoLevelManager::Instance(); manager && manager->CurrentFight)
        for (const engine::Ref<Enemy>& enemy : manager->CurrentFight->Enemies)
            if (Enemy* e = enemy.Get()) enemies.push_back(e);
    return enemies;
}

TeamMember& Hero(TeamMember* hero, const char* name) {
    if (!hero) throw std::logic_error(std::string("The hero team lacks its hero \"") + name + "\"");
    return *hero;
}

}  // namespace

// ---------------------------------------------------------------------------------------------- team

void Team::KillAllWithSuperAttack(std::optional<EnemyType> except) {
    // Comes first so that a missing Zadd throws before any blow is scheduled.
    Hero(Zadd(), "Zadd").SuperAttack();
    auto& tempo = KestradToolbox::Tempo::Instance();
    for (Enemy* enemy : CurrentEnemies()) {
        // The spared type is struck as well, but without the true argument and without a flash.
        // With the white hen spared beside two black ones, this schedules three hits, two of them
        // with true, and two flashes, all at 2.5 seconds.
        if (except && enemy->EnemyType == *except) {
            tempo.Method(*enemy, "TakeHit", kSuperAttackBlow);
        } else {
            tempo.Method(*enemy, "TakeHit", kSuperAttackBlow, {KestradToolbox::Value::From(true)});
            tempo.Method(*this, "FlashEffect", kSuperAttackBlow);
        }
    }
}

// Splits the enemies as the super attack does, but the hits come after kBlowDelay and there is no
// flash.
void Team::KillAllWithNormalAttack(std::optional<EnemyType> except) {
    Hero(Zadd(), "Zadd").Attack();
    auto& tempo = KestradToolbox::Tempo::Instance();
    for (Enemy* enemy : CurrentEnemies()) {
        if (except && enemy->EnemyType == *except)
            tempo.Method(*enemy, "TakeHit", kBlowDelay);
        else
            tempo.Method(*enemy, "TakeHit", kBlowDelay, {KestradToolbox::Value::From(true)});
    }
}

// ---------------------------------------------------------------------------------------------- king

void EnemyKing::DeclareMembers(KestradToolbox::Members<EnemyKing>& m) {
    // These strings are what Tempo looks members up by, so renaming one means changing its callers
    // too. Escape also names "Destroy" and "shakingStartPosition", which are not declared here and
    // have to come through the Enemy base.
    m.Name("QUOR::Levels::RpgIsoFight::EnemyKing")
        .Base<Enemy>()
        .Property("ColorHover", &EnemyKing::ColorHover, &EnemyKing::SetColorHover)
        .Method("Escape", &EnemyKing::Escape)
        .Method("Angry", &EnemyKing::Angry)
        .Method("Megadeath", &EnemyKing::Megadeath);
}

engine::Color EnemyKing::ColorHover() const {
    engine::SpriteRenderer* sprite = SpriteRenderer();
    if (!sprite) throw std::runtime_error("the king has no sprite");
    return sprite->GetMaterial().GetColor(kColorHover);
}

// Megadeath animates this through the "ColorHover" property, after giving the material the shader
// that goes with it.
void EnemyKing::SetColorHover(engine::Color color) {
    engine::SpriteRenderer* sprite = SpriteRenderer();
    if (!sprite) throw std::runtime_error("the king has no sprite");
    sprite->GetMaterial().SetColor(kColorHover, color);
}

void EnemyKing::Escape() {
    using KestradToolbox::Power;
    using KestradToolbox::PowerInvert;
    auto& tempo = KestradToolbox::Tempo::Instance();
    if (engine::SpriteRenderer* sprite = SpriteRenderer())
        tempo.Value(*sprite, "color", engine::Color(0, 0, 0, 0), kEscapeTime, Power(2).colorEasing);
    const float restingX = GetTransform().Position().x;  // where the enemy rests when not shaking
    // Moves the resting position instead of the transform itself. A king resting at x 16 ends at
    // 17.4.
    tempo.Value(*this, "shakingStartPosition.x", restingX + kEscapeSlide, kEscapeTime,
                PowerInvert(2).floatEasing);
    tempo.Method(*this, "Destroy", kEscapeRemoval);
}

void EnemyKing::Angry() {
    // Both lookups come before any change, so a missing jump or sprite throws while the king is
    // still visible.
    KingJump* jump = KingJump::Instance();
    if (!jump) throw std::logic_error("The king's anger needs the scene's KingJump");
    engine::SpriteRenderer* sprite = SpriteRenderer();
    if (!sprite) throw std::logic_error("The king has no sprite");
    // The jump is placed where the king stands before it is shown, so that the swap happens on the
    // spot.
    jump->GetTransform().SetPosition(GetTransform().Position());
    sprite->SetEnabled(false);
    jump->Enable();
    jump->Angry();
    auto& tempo = KestradToolbox::Tempo::Instance();
    // Undoes the swap: after 1 second the king's sprite is back and the jump is disabled.
    tempo.Value(*sprite, "enabled", true, kAngryTime);
    tempo.Method(*jump, "Disable", kAngryTime);
}

void EnemyKing::Megadeath() {
    using KestradToolbox::Power;
    auto& tempo = KestradToolbox::Tempo::Instance();
    // The shader has to be in place before the "ColorHover" animation below starts writing its
    // colour to the material.
    if (engine::SpriteRenderer* sprite = SpriteRenderer())
        sprite->GetMaterial().SetShader(engine::Shaders::Find(kColorHoverShader));
    // The shake grows from 0 to 0.1 over the same 5 seconds in which the king turns white. A
    // missing shaker or image effect only drops its part of the ending.
    if (KestradToolbox::GameObjectShaker2D* shaker = FindShaker("Main Camera"))
        tempo.Value(*shaker, "strength", 0.f, kMegadeathTremble, kMegadeathTrembleTime, Power(4).floatEasing);
    tempo.Value(*this, "ColorHover", engine::Color::White(), kMegadeathTrembleTime);
    if (auto* image = engine::Engine::Current().FindObjectOfType<ColorHoverImageEffect>())
        tempo.Value(*image, "ColorHover", engine::Color::White(), kWhiteOutTime, {}, kWhiteOutDelay);
}

}  // namespace QUOR::Levels::RpgIsoFight
