/*
 * Assembles the hero and the ground from engine components. The two halves meet through the floor
 * tag: AddGround puts it on the object holding the solid collider, and AddHero supplies the
 * trigger whose contacts PlayableZadd checks for it. The sorting orders draw the hero over the
 * ground and the hint over the hero.
 */
#include "toolkit/story/hero/walkable_scene.h"

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "toolkit/story/hero/playable_zadd.h"

namespace {

constexpr float kHintAbove = 0.4f;  // world units between the top of the hero's head and the hint
constexpr int kGroundOrder = 0, kHeroOrder = 10, kHintOrder = 11;

engine::SpriteRenderer& Picture(engine::Object& object, const char* sprite, int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(engine::Sprites::Get(sprite));
    renderer.sortingOrder = order;
    return renderer;
}

}  // namespace

PlayableZadd& WalkableScene::AddHero(engine::Scene& scene, engine::Vec2 feet) {
    engine::Object& hero = scene.CreateObject("Zadd");
    hero.GetTransform().SetPosition({feet.x, feet.y, 0});
    Picture(hero, "story/zadd_side/idle0", kHeroOrder);
    hero.AddComponent<engine::Animator>("story/zadd_side");

    auto& body = hero.AddComponent<engine::Rigidbody2D>();
    body.gravityScale = HeroGravityScale;
    // Keeps him upright; contacts could otherwise tip the box over.
    body.freezeRotation = true;
    // Raising the box by half its height puts its bottom at the feet: centred at 0.95, it spans y
    // 0 to 1.9.
    auto& box = hero.AddComponent<engine::BoxCollider2D>(engine::Vec2(HeroWidth, HeroHeight),
                                                         engine::Vec2(0, HeroHeight / 2));
    box.friction = 0;  // walking sets the speed; nothing should drag along a wall
    // Centred on the feet and 0.2 high, it spans y -0.1 to 0.1. Its width of 0.64 stays 0.08
    // inside the body on each side, so a wall he leans against does not touch it.
    auto& feetSensor = hero.AddComponent<engine::BoxCollider2D>(
        engine::Vec2(HeroWidth * 0.8f, FeetHeight * 2), engine::Vec2(0, 0));
    feetSensor.isTrigger = true;
    // Added after the animator and the body, because its Awake looks them up on this object.
    auto& player = hero.AddComponent<PlayableZadd>();

    engine::Object& hint = hero.Child(PlayableZadd::CrossPadName);
    hint.GetTransform().SetLocalPosition({0, HeroHeight + kHintAbove, 0});
    // Starts fully transparent; PlayableZadd finds the picture by its child name and drives the
    // alpha from then on.
    Picture(hint, "story/crosspad", kHintOrder).color = engine::Color(1, 1, 1, 0);
    return player;
}

engine::Object& WalkableScene::AddGround(engine::Scene& scene, float left, float right, float top) {
    engine::Object& ground = scene.CreateObject("Ground");
    ground.tag = PlayableZadd::FloorTag;
    ground.GetTransform().SetPosition({left, top, 0});
    // The object's origin is the top left corner, so right must be greater than left. For -30, 30
    // and 0 the width is 60 and the collider, offset by (30, -4), covers x -30 to 30 and y -8 to
    // 0.
    const float width = right - left;
    ground.AddComponent<engine::BoxCollider2D>(engine::Vec2(width, GroundDepth),
                                               engine::Vec2(width / 2, -GroundDepth / 2));

    auto& surface = Picture(ground.Child("Surface"), "story/ground_top", kGroundOrder);
    surface.drawMode = engine::SpriteDrawMode::Tiled;
    surface.size = {width, 1};
    surface.GetTransform().SetLocalPosition({0, -1, 0});
    // The surface takes the top unit, y -1 to 0, and the earth the 7 units below it, from -8 to
    // -1, so the two pictures meet without overlapping.
    auto& earth = Picture(ground.Child("Earth"), "story/ground_fill", kGroundOrder);
    earth.drawMode = engine::SpriteDrawMode::Tiled;
    earth.size = {width, GroundDepth - 1};
    earth.GetTransform().SetLocalPosition({0, -GroundDepth, 0});
    return ground;
}
